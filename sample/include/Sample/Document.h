#pragma once

#include <Nvx/Delegate.h>
#include <NvxHost/model/FillStyle.h>

#include <deque>
#include <functional>
#include <utility>
#include <vector>

namespace Sample {

/// Which of an object's two fill styles is meant.
enum class Aspect { Fill, Transparency };

struct Object {
    Styles::Style fill{FillStyleCategoryName};
    Styles::Style transparency{FillStyleCategoryName};

    Styles::Style& Of(Aspect aspect) { return aspect == Aspect::Fill ? fill : transparency; }
    const Styles::Style& Of(Aspect aspect) const { return aspect == Aspect::Fill ? fill : transparency; }
    bool operator==(const Object&) const = default;
};

/// The named fills and the colour styles of a document.
struct StyleSheet final : NvxFOM::FOMStyleSheet, NvxClr::ColorStyleSheet {};

/// A drawing: objects, a selection of them, a palette and an undo list. Its observers hear of a change of the
/// selection, or of the objects, before the call that made it returns.
class Document {
public:
    using Observer = NvxUtils::Delegate<void()>;

    /// Beyond these the oldest entries go.
    static constexpr std::size_t kUndoLevels = 32;
    static constexpr std::size_t kPaletteSize = 256;

    /// Adds an object and answers its index.
    std::size_t Add(Object object);
    std::size_t Add(const HBX_FILL& fill, Aspect aspect = Aspect::Fill);
    const std::vector<Object>& Objects() const { return objects_; }
    /// The record that the engine would draw.
    HBX_FILL FillOf(std::size_t index, Aspect aspect = Aspect::Fill);

    /// Throws std::out_of_range for an index that no object has.
    void Select(std::vector<std::size_t> indices);
    const std::vector<std::size_t>& Selection() const { return selection_; }
    /// They last until the next object is added.
    std::vector<Styles::Style*> SelectedStyles(Aspect aspect);
    bool IsMixed(Aspect aspect, const Styles::PropertyKey& key) const;

    /// Changes every selected object, as one undo step.
    void Edit(Aspect aspect, const std::function<void(Styles::Style&)>& change);
    /// False when there is nothing to undo, or a group is open.
    bool Undo();
    std::size_t UndoSteps() const { return undo_.size(); }

    /// The edits of a group become one undo step, or are rolled back. Groups nest; ending none does nothing.
    void BeginGroup() { groups_.push_back(objects_); }
    void EndGroup(bool commit);
    std::size_t OpenGroups() const { return groups_.size(); }

    /// The palette is not part of the undo list. It ignores invalid colours and those that it has.
    void AddToPalette(const CLR_COLORSPEC& color);
    const std::deque<CLR_COLORSPEC>& Palette() const { return palette_; }
    StyleSheet& Sheet() { return sheet_; }

    void AddObserver(const Observer& observer) { observers_.push_back(observer); }
    void RemoveObserver(const Observer& observer) { std::erase(observers_, observer); }

private:
    /// Objects as they were, each with its index.
    using Step = std::vector<std::pair<std::size_t, Object>>;

    void Record(Step step);
    void Restore(Step&& step);
    void Announce() const;

    StyleSheet sheet_;
    std::vector<Object> objects_;
    std::vector<std::size_t> selection_;
    std::deque<CLR_COLORSPEC> palette_;
    std::deque<Step> undo_;
    std::vector<std::vector<Object>> groups_;
    std::vector<Observer> observers_;
};

}  // namespace Sample
