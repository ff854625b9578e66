/*
 * Keeps styles as sets of properties and sub-styles that fall back on a parent. A `PropertyKey` is
 * an index into a registry that holds its name and default value. A lookup tries the style, then
 * its ancestors, and lastly that default. Properties stay sorted by key and sub-styles by
 * category, which searching, comparing and merging rely on. A property whose value is a list of
 * styles owns copies of them, and the pointers in the list lead to those copies.
 */
#include <NvxHost/styles/Style.h>

#include <algorithm>
#include <deque>
#include <string>

namespace Styles {
namespace {

using NvxUtils::Any;
using Children = std::vector<Style*>;

struct Definition {
    std::string name;
    Any defaultValue;
    PropertyKey key;
};

// Being local, the registry exists as soon as the first key needs it, even during static
// initialisation. A deque leaves its elements in place when it grows at the end, so names,
// defaults and keys handed out by reference stay valid.
std::deque<Definition>& Definitions() {
    static std::deque<Definition> definitions;
    return definitions;
}

bool IsLessValue(const Any& a, const Any& b) {
    // Values of different types are ordered by type, because `Less` is asked only about two of the
    // same type.
    if (a.GetType() != b.GetType()) return a.GetType().before(b.GetType());
    return !a.IsEmpty() && a.GetHolder()->Less(*b.GetHolder());
}

}  // namespace

// The index is the size before the definition is added: the third key gets 2. It must be set
// before `*this` is copied into the registry.
PropertyKey::PropertyKey(std::string_view name, Any defaultValue) : index_(Definitions().size()) {
    Definitions().push_back({std::string(name), std::move(defaultValue), *this});
}

const PropertyKey* PropertyKey::Find(std::string_view name) {
    // If a name was registered twice, the first key is found.
    const auto found = std::find_if(Definitions().begin(), Definitions().end(),
                                    [&](const Definition& each) { return each.name == name; });
    return found == Definitions().end() ? nullptr : &found->key;
}

std::string_view PropertyKey::GetName() const { return Definitions()[index_].name; }

const Any& PropertyKey::GetDefault() const { return Definitions()[index_].defaultValue; }

struct Style::Property {
    Property(const PropertyKey& name, Any initial) : key(name), value(std::move(initial)) {
        auto* list = value.GetIf<Children>();
        if (!list) return;
        std::erase(*list, nullptr);
        // Reserving is essential: if the vector grew while being filled, the pointers already
        // stored would dangle.
        children.reserve(list->size());
        for (Style*& child : *list) child = &children.emplace_back(*child);
    }
    // Copying goes through the constructor above, so that the list points to the new children and
    // not to those of `other`.
    Property(const Property& other) : Property(other.key, other.value) {}
    // A moved vector keeps its buffer, so the pointers in the list remain right.
    Property(Property&&) noexcept = default;
    Property& operator=(Property&&) noexcept = default;

    bool operator==(const Property& other) const { return key == other.key && IsSameValue(value, other.value); }
    bool operator<(const PropertyKey& other) const { return key < other; }
    bool operator<(const Property& other) const {
        if (key != other.key) return key < other.key;
        if (children.empty() || other.children.empty()) return IsLessValue(value, other.value);
        return children < other.children;
    }

    PropertyKey key;
    Any value;
    std::vector<Style> children;
};

Style::Style(const PropertyKey& category) : category_(category) {}
// These members are defaulted here because `Property` is incomplete until its definition above.
Style::Style(const Style& other) = default;
Style::Style(Style&&) noexcept = default;
// The copy is finished before anything is replaced, so assigning a style to itself or from one of
// its own sub-styles works.
Style& Style::operator=(const Style& other) { return *this = Style(other); }
Style& Style::operator=(Style&&) noexcept = default;
Style::~Style() = default;

const Style::Property* Style::FindProperty(const PropertyKey& key) const {
    const auto place = std::lower_bound(properties_.begin(), properties_.end(), key);
    // `lower_bound` gives the first key that is not less, which may be a different one.
    return place != properties_.end() && place->key == key ? &*place : nullptr;
}

const Any& Style::GetProperty(const PropertyKey& key) const {
    if (const Property* own = FindProperty(key)) return own->value;
    return parent_ ? parent_->GetProperty(key) : key.GetDefault();
}

void Style::SetProperty(const PropertyKey& key, Any value) {
    Property property(key, std::move(value));
    const auto place = std::lower_bound(properties_.begin(), properties_.end(), key);
    if (place != properties_.end() && place->key == key) {
        *place = std::move(property);
    } else {
        properties_.insert(place, std::move(property));
    }
}

void Style::ClearProperty(const PropertyKey& key) {
    std::erase_if(properties_, [&](const Property& property) { return property.key == key; });
}

bool Style::DoesOverrideProperty(const PropertyKey& key) const { return FindProperty(key) != nullptr; }

const Style* Style::GetSubStyle(const PropertyKey& category) const {
    const auto found =
        std::find_if(subStyles_.begin(), subStyles_.end(), [&](const Style& sub) { return sub.category_ == category; });
    if (found != subStyles_.end()) return &*found;
    // A sub-style found here hides that of the parent completely; the two are not merged.
    return parent_ ? parent_->GetSubStyle(category) : nullptr;
}

Style& Style::GetOrCreateSubStyle(const PropertyKey& category) {
    // Stopping at the first category that is not less gives the place where a new sub-style keeps
    // the order.
    const auto place =
        std::find_if(subStyles_.begin(), subStyles_.end(), [&](const Style& sub) { return sub.category_ >= category; });
    return place != subStyles_.end() && place->category_ == category ? *place : *subStyles_.emplace(place, category);
}

void Style::Clear() {
    properties_.clear();
    subStyles_.clear();
}

void Style::MergeProperties(const Style& other, bool overwrite) {
    // Merging a style into itself would change the properties while the loop walks over them.
    if (this == &other) return;
    for (const Property& property : other.properties_) {
        // Without `overwrite`, what this style already sets wins and just the gaps are filled.
        if (overwrite || !DoesOverrideProperty(property.key)) SetProperty(property.key, property.value);
    }
    for (const Style& sub : other.subStyles_) GetOrCreateSubStyle(sub.category_).MergeProperties(sub, overwrite);
}

std::unique_ptr<Style> Style::CreateFlattenedStyle() const {
    auto flat = std::make_unique<Style>(*this);
    flat->parent_ = nullptr;
    // The nearest ancestor is merged first, so its value stands when a more distant one sets the
    // same property. Defaults are not written into the result.
    for (const Style* ancestor = parent_; ancestor; ancestor = ancestor->parent_)
        flat->MergeProperties(*ancestor, false);
    return flat;
}

bool Style::operator==(const Style& other) const {
    // The parent plays no part, so styles that inherit different values can still be equal.
    return category_ == other.category_ && properties_ == other.properties_ && subStyles_ == other.subStyles_;
}

bool Style::operator<(const Style& other) const {
    if (category_ != other.category_) return category_ < other.category_;
    return properties_ != other.properties_ ? properties_ < other.properties_ : subStyles_ < other.subStyles_;
}

bool IsSameValue(const Any& a, const Any& b) {
    const auto* first = a.GetIf<Children>();
    const auto* second = first ? b.GetIf<Children>() : nullptr;
    // `second` is null unless both values are lists. Lists are compared by the styles they point
    // to, since copies hold different pointers.
    if (!second) return a == b;
    return std::equal(first->begin(), first->end(), second->begin(), second->end(),
                      [](Style* x, Style* y) { return x == y || (x && y && *x == *y); });
}

std::set<PropertyKey> GetOverriddenProperties(const Style& style) {
    std::set<PropertyKey> keys;
    // The properties are already sorted, so the end is the right hint for each insertion.
    // Inherited ones are left out.
    for (const Style::Property& property : style.properties_) keys.insert(keys.end(), property.key);
    return keys;
}

Paths MakePaths(const std::set<PropertyKey>& keys) {
    Paths paths;
    paths.reserve(keys.size());
    for (const PropertyKey& key : keys) paths.push_back(MakePath(key));
    return paths;
}

}  // namespace Styles
