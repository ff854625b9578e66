#pragma once

#include <Nvx/String.h>
#include <NvxHost/core/Guid.h>

#include <memory>
#include <string_view>
#include <vector>

/// A handle on an element. It keeps its document alive, and becomes invalid when the element is removed. An invalid
/// node reads as empty and ignores changes. Attributes are named with their "@".
class NVX_API WXmlNode {
public:
    WXmlNode() = default;

    bool IsValid() const;
    /// The element as text, without indentation.
    NvxStringT ToString() const;

    /// XPath queries. A malformed one matches nothing.
    WXmlNode SelectSingleNode(std::wstring_view xpath) const;
    std::vector<WXmlNode> SelectNodes(std::wstring_view xpath) const;

    NvxStringT GetString(std::wstring_view attribute) const;
    int GetInt(std::wstring_view attribute, int fallback = 0) const;
    void SetValue(std::wstring_view attribute, std::wstring_view value);
    void SetValue(std::wstring_view attribute, int value);

    /// Appends a child.
    WXmlNode CreateNode(std::wstring_view name);
    /// Finds or makes the descendant of a path such as a[@id='1']/b.
    WXmlNode MakePath(std::wstring_view path);
    /// Removes the first child of that name.
    void RemoveChild(std::wstring_view name);
    /// A copy of the element with all below it, as the root of a new document.
    WXmlNode DeepCopy() const;

    /// Whether both are the same element.
    bool operator==(const WXmlNode& other) const;

private:
    friend class WXmlDoc;
    struct Anchor;

    explicit WXmlNode(std::shared_ptr<Anchor> anchor) : anchor_(std::move(anchor)) {}

    std::shared_ptr<Anchor> anchor_;
};

/// A document. Copies share it until one of them is loaded anew; nodes stay with the content they came from.
class NVX_API WXmlDoc {
public:
    WXmlDoc() = default;
    explicit WXmlDoc(std::wstring_view text) { LoadFromString(text); }

    /// Malformed text answers false and leaves the document empty.
    bool LoadFromString(std::wstring_view text);
    bool IsLoaded() const { return root_.IsValid(); }
    WXmlNode GetRoot() const { return root_; }
    /// Appends a child to the root.
    WXmlNode CreateNode(std::wstring_view name) { return root_.CreateNode(name); }

private:
    WXmlNode root_;
};

/// The definition of one item of a layout: an "itemData" element.
class NVX_API XmlItem : public WXmlNode {
public:
    explicit XmlItem(WXmlNode node) : WXmlNode(std::move(node)) {}

    /// Sets the key of the item's image in its control's image list.
    void icon(std::wstring_view key) { SetValue(L"@icon", key); }
};

/// The use of an item that is defined elsewhere: an "item" element with a "guidRef".
class NVX_API XmlItemRef : public WXmlNode {
public:
    explicit XmlItemRef(WXmlNode node) : WXmlNode(std::move(node)) {}

    void dock(std::wstring_view side) { SetValue(L"@dock", side); }
};

/// An element of a layout that holds items and further containers.
class NVX_API XmlContainer : public WXmlNode {
public:
    explicit XmlContainer(WXmlNode node) : WXmlNode(std::move(node)) {}

    XmlContainer CreateContainer() { return XmlContainer(CreateNode(L"container")); }
    XmlItem CreateItem() { return XmlItem(CreateNode(L"itemData")); }
    XmlItemRef CreateItemRef(const WCmnUI_Guid& item);
    /// The item with that "@guid"; invalid when there is none.
    XmlItem FindItem(const WCmnUI_Guid& item) const;
};
