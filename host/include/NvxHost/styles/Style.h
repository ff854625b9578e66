#pragma once

#include <Nvx/Any.h>

#include <compare>
#include <memory>
#include <set>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Styles {

/// Names a property or a category. Keys sort in the order of their definition.
class NVX_API PropertyKey {
public:
    /// Defines a key, with the value that it has in a style that does not override it.
    PropertyKey(std::string_view name, NvxUtils::Any defaultValue);

    /// The key defined with that name, or null.
    static const PropertyKey* Find(std::string_view name);

    std::string_view GetName() const;
    const NvxUtils::Any& GetDefault() const;

    auto operator<=>(const PropertyKey&) const = default;  // NOLINT(modernize-use-nullptr): the 0 is implicit

private:
    std::size_t index_;
};

/// A key whose values are T.
template <class T>
class Key : public PropertyKey {
public:
    explicit Key(std::string_view name, T defaultValue = {})
        : PropertyKey(name, NvxUtils::Any(std::move(defaultValue))) {}
};

using Path = std::vector<PropertyKey>;
using Paths = std::vector<Path>;

/// A bag of properties. What it does not override comes from its parent, else from the key's default.
///
/// A value of type std::vector<Style*> is a list of child styles. The bag stores copies of them and owns those, so
/// the caller keeps what it passed, and the pointers read from a bag last until that property next changes.
class NVX_API Style {
public:
    explicit Style(const PropertyKey& category);
    Style(const Style& other);
    Style(Style&&) noexcept;
    Style& operator=(const Style& other);
    Style& operator=(Style&&) noexcept;
    ~Style();

    /// The parent must outlive this style and its copies.
    void SetParent(const Style* parent) { parent_ = parent; }

    /// The reference lasts until the style next changes.
    const NvxUtils::Any& GetProperty(const PropertyKey& key) const;
    void SetProperty(const PropertyKey& key, NvxUtils::Any value);
    void ClearProperty(const PropertyKey& key);
    bool DoesOverrideProperty(const PropertyKey& key) const;

    /// Throws std::bad_cast when the style holds a value of another type.
    template <class T>
    const T& Get(const Key<T>& key) const {
        return NvxUtils::any_cast<T>(GetProperty(key));
    }
    template <class T>
    void Set(const Key<T>& key, std::type_identity_t<T> value) {
        SetProperty(key, NvxUtils::Any(std::move(value)));
    }

    /// Null when there is no sub-style of that category.
    const Style* GetSubStyle(const PropertyKey& category) const;
    Style& GetOrCreateSubStyle(const PropertyKey& category);

    /// Drops all overrides and sub-styles.
    void Clear();
    /// Takes what `other` overrides, sub-styles included; without `overwrite` only what this style lacks.
    void MergeProperties(const Style& other, bool overwrite);
    /// A style without a parent that reads as this one does.
    std::unique_ptr<Style> CreateFlattenedStyle() const;

    /// Both compare the category, the overrides and the sub-styles.
    bool operator==(const Style& other) const;
    bool operator<(const Style& other) const;

private:
    friend NVX_API std::set<PropertyKey> GetOverriddenProperties(const Style& style);
    struct Property;

    const Property* FindProperty(const PropertyKey& key) const;

    PropertyKey category_;
    const Style* parent_ = nullptr;
    std::vector<Property> properties_;
    std::vector<Style> subStyles_;
};

/// Equality of two property values, which looks into lists of child styles.
NVX_API bool IsSameValue(const NvxUtils::Any& a, const NvxUtils::Any& b);

NVX_API std::set<PropertyKey> GetOverriddenProperties(const Style& style);
inline Path MakePath(const PropertyKey& key) { return {key}; }
NVX_API Paths MakePaths(const std::set<PropertyKey>& keys);

}  // namespace Styles
