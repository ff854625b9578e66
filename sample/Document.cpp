/*
 * Keeps the objects of a drawing and undoes changes by putting back whole copies of them. An edit
 * outside a group copies the selected objects before it touches them; a group copies all objects
 * when it opens and keeps only the differing ones at its end. Selecting, editing and restoring
 * finish by calling the observers, which therefore see the new state.
 */
#include <Sample/Document.h>

#include <algorithm>
#include <stdexcept>

namespace Sample {

std::size_t Document::Add(Object object) {
    objects_.push_back(std::move(object));
    return objects_.size() - 1;
}

std::size_t Document::Add(const HBX_FILL& fill, Aspect aspect) {
    Object object;
    NvxFOM::ApplyFillPropertiesToStyle(object.Of(aspect), WFillHandle(fill), {}, &sheet_);
    return Add(std::move(object));
}

HBX_FILL Document::FillOf(std::size_t index, Aspect aspect) {
    const auto handle = NvxFOM::BuildFillFromStyle(objects_.at(index).Of(aspect), &sheet_);
    return handle ? handle->GetHBXFill() : HBX_FILL();
}

void Document::Select(std::vector<std::size_t> indices) {
    // The check comes before the assignment, so a throw leaves the old selection in place. Other
    // methods index objects_ by the selection without checking again.
    if (std::ranges::any_of(indices, [this](std::size_t index) { return index >= objects_.size(); })) {
        throw std::out_of_range("the document has no such object");
    }
    selection_ = std::move(indices);
    Announce();
}

std::vector<Styles::Style*> Document::SelectedStyles(Aspect aspect) {
    std::vector<Styles::Style*> styles;
    styles.reserve(selection_.size());
    for (const std::size_t index : selection_) styles.push_back(&objects_[index].Of(aspect));
    return styles;
}

bool Document::IsMixed(Aspect aspect, const Styles::PropertyKey& key) const {
    const auto differ = [&](std::size_t a, std::size_t b) {
        return !Styles::IsSameValue(objects_[a].Of(aspect).GetProperty(key), objects_[b].Of(aspect).GetProperty(key));
    };
    // Comparing neighbours is enough: if no two adjacent objects differ, all are the same. An
    // empty selection or a single object is never mixed.
    return std::ranges::adjacent_find(selection_, differ) != selection_.end();
}

void Document::Edit(Aspect aspect, const std::function<void(Styles::Style&)>& change) {
    // Within a group nothing is recorded here, because the copy made by BeginGroup already holds
    // the earlier state.
    if (groups_.empty()) {
        Step step;
        for (const std::size_t index : selection_) step.emplace_back(index, objects_[index]);
        Record(std::move(step));
    }
    for (const std::size_t index : selection_) change(objects_[index].Of(aspect));
    Announce();
}

bool Document::Undo() {
    if (undo_.empty() || !groups_.empty()) return false;
    Step step = std::move(undo_.back());
    // The step leaves the list before Restore runs, so observers already see the lower count of
    // undo steps.
    undo_.pop_back();
    Restore(std::move(step));
    return true;
}

void Document::EndGroup(bool commit) {
    if (groups_.empty()) return;
    Step step;
    for (std::size_t index = 0; Object & before : groups_.back()) {
        // Objects are only ever appended, so a position in the copy is still the same object.
        // Those added since the group opened lie beyond the copy and survive a rollback.
        if (before != objects_[index]) step.emplace_back(index, std::move(before));
        ++index;
    }
    groups_.pop_back();

    if (!commit) {
        Restore(std::move(step));
    } else if (groups_.empty()) {
        // Only the outermost group records. With two groups open, committing the inner one adds no
        // step, since the outer copy is older and covers its changes too.
        Record(std::move(step));
    }
}

void Document::AddToPalette(const CLR_COLORSPEC& color) {
    if (color.IsInvalid() || std::ranges::find(palette_, color) != palette_.end()) return;
    palette_.push_back(color);
    // Adding a 257th colour drops the one that was added first.
    if (palette_.size() > kPaletteSize) palette_.pop_front();
}

void Document::Record(Step step) {
    if (step.empty()) return;
    undo_.push_back(std::move(step));
    if (undo_.size() > kUndoLevels) undo_.pop_front();
}

void Document::Restore(Step&& step) {
    for (auto& [index, object] : step) objects_[index] = std::move(object);
    Announce();
}

void Document::Announce() const {
    for (const Observer& observer : observers_) observer();
}

}  // namespace Sample
