/*
 * Wraps pugixml elements as nodes that can be passed around freely. A node refers to an Anchor,
 * which shares ownership of the document, so the tree lives as long as some node into it does. The
 * methods fetch their element through Anchor::Of; for an invalid node that is pugixml's null
 * element, on which reads give defaults and writes do nothing. Text is converted to UTF-8 on the
 * way in and back on the way out.
 */
#include <NvxHost/xml/Xml.h>

#include <NvxHost/core/Text.h>

#include <pugixml.hpp>

#include <sstream>
#include <unordered_set>

using NvxUtils::String::FromUtf8;
using NvxUtils::String::ToUtf8;

// A document knows the anchors into it, so that removing an element can cut them loose.
struct WXmlNode::Anchor {
    struct Document {
        pugi::xml_document xml;
        std::unordered_set<Anchor*> anchors;
    };

    Anchor(std::shared_ptr<Document> owner, pugi::xml_node node) : document(std::move(owner)), element(node) {
        document->anchors.insert(this);
    }
    // The body runs before the members are released, so the set still exists even when this anchor
    // is the document's last owner.
    ~Anchor() { document->anchors.erase(this); }

    // A copy would not be in the set, and RemoveChild could not cut it loose.
    Anchor(const Anchor&) = delete;
    Anchor& operator=(const Anchor&) = delete;

    static WXmlNode Make(const std::shared_ptr<Document>& document, pugi::xml_node element) {
        return element ? WXmlNode(std::make_shared<Anchor>(document, element)) : WXmlNode();
    }
    static WXmlNode Beside(const WXmlNode& node, pugi::xml_node element) {
        // The element is tested first because an invalid node may have no anchor to take the
        // document from.
        return element ? Make(node.anchor_->document, element) : WXmlNode();
    }
    static pugi::xml_node Of(const WXmlNode& node) { return node.anchor_ ? node.anchor_->element : pugi::xml_node(); }

    std::shared_ptr<Document> document;
    pugi::xml_node element;
};

namespace {

// "@guid" and "guid" name the same attribute.
std::string AttributeName(std::wstring_view name) { return ToUtf8(name.substr(name.starts_with(L'@') ? 1 : 0)); }

// Climbs until it meets the ancestor or runs out of parents. A node is within itself; an empty
// node is within nothing.
bool IsWithin(pugi::xml_node node, pugi::xml_node ancestor) {
    while (node && node != ancestor) node = node.parent();
    return !node.empty();
}

// A step is a name, perhaps followed by [@attribute='value'].
pugi::xml_node MakeStep(pugi::xml_node parent, std::wstring_view step) {
    const std::size_t bracket = step.find(L"[@");
    const std::size_t equals = step.find(L"='");
    const std::string name = ToUtf8(step.substr(0, bracket));
    if (bracket == std::wstring_view::npos || equals == std::wstring_view::npos) {
        const pugi::xml_node child = parent.child(name.c_str());
        return child ? child : parent.append_child(name.c_str());
    }
    // In item[@id='a'] the bracket is at 4 and the equals sign at 8, so the attribute is the 2
    // characters from 6, "id", and the value the 1 character from 10, "a".
    const std::string attribute = ToUtf8(step.substr(bracket + 2, equals - bracket - 2));
    const std::string value = ToUtf8(step.substr(equals + 2, step.rfind(L'\'') - equals - 2));
    pugi::xml_node child = parent.find_child_by_attribute(name.c_str(), attribute.c_str(), value.c_str());
    if (!child) {
        child = parent.append_child(name.c_str());
        // The new element carries the attribute it was looked up by, so the same step finds it
        // next time.
        child.append_attribute(attribute.c_str()) = value.c_str();
    }
    return child;
}

}  // namespace

bool WXmlNode::IsValid() const { return !Anchor::Of(*this).empty(); }

NvxStringT WXmlNode::ToString() const {
    std::ostringstream text;
    Anchor::Of(*this).print(text, "", pugi::format_raw);
    return FromUtf8(text.str());
}

WXmlNode WXmlNode::SelectSingleNode(std::wstring_view xpath) const {
    const std::vector<WXmlNode> nodes = SelectNodes(xpath);
    return nodes.empty() ? WXmlNode() : nodes.front();
}

std::vector<WXmlNode> WXmlNode::SelectNodes(std::wstring_view xpath) const {
    std::vector<WXmlNode> nodes;
    try {
        pugi::xpath_node_set matches = Anchor::Of(*this).select_nodes(ToUtf8(xpath).c_str());
        // XPath results come in no certain order. Sorting gives document order, on which
        // SelectSingleNode relies for its first match.
        matches.sort();
        for (const pugi::xpath_node& match : matches) {
            // A match on an attribute has no node and is left out.
            if (match.node()) nodes.push_back(Anchor::Beside(*this, match.node()));
        }
    } catch (const pugi::xpath_exception&) {
        // An expression that pugixml rejects counts as one without matches.
        return {};
    }
    return nodes;
}

NvxStringT WXmlNode::GetString(std::wstring_view attribute) const {
    return FromUtf8(Anchor::Of(*this).attribute(AttributeName(attribute).c_str()).value());
}

int WXmlNode::GetInt(std::wstring_view attribute, int fallback) const {
    // The fallback stands in for a missing attribute; text that is not a number gives 0.
    return Anchor::Of(*this).attribute(AttributeName(attribute).c_str()).as_int(fallback);
}

void WXmlNode::SetValue(std::wstring_view attribute, std::wstring_view value) {
    pugi::xml_node element = Anchor::Of(*this);
    const std::string name = AttributeName(attribute);
    pugi::xml_attribute target = element.attribute(name.c_str());
    if (!target) target = element.append_attribute(name.c_str());
    target.set_value(ToUtf8(value).c_str());
}

void WXmlNode::SetValue(std::wstring_view attribute, int value) { SetValue(attribute, std::to_wstring(value)); }

WXmlNode WXmlNode::CreateNode(std::wstring_view name) {
    // Appends even when a child of that name exists, whereas MakePath reuses it.
    return Anchor::Beside(*this, Anchor::Of(*this).append_child(ToUtf8(name).c_str()));
}

WXmlNode WXmlNode::MakePath(std::wstring_view path) {
    pugi::xml_node element = Anchor::Of(*this);
    while (!path.empty()) {
        const std::wstring_view step = path.substr(0, path.find(L'/'));
        element = MakeStep(element, step);
        // Takes the step and its slash. The last step has no slash, so the minimum keeps the
        // removal within the path: "a/b" loses 2 characters, then 1.
        path.remove_prefix(std::min(step.size() + 1, path.size()));
    }
    return Anchor::Beside(*this, element);
}

void WXmlNode::RemoveChild(std::wstring_view name) {
    const pugi::xml_node child = Anchor::Of(*this).child(ToUtf8(name).c_str());
    if (!child) return;
    // The anchors are cut before the removal, which frees the elements that IsWithin has to climb
    // through. Nodes into the subtree then turn invalid instead of dangling.
    for (Anchor* anchor : anchor_->document->anchors) {
        if (IsWithin(anchor->element, child)) anchor->element = {};
    }
    anchor_->element.remove_child(child);
}

WXmlNode WXmlNode::DeepCopy() const {
    const auto document = std::make_shared<Anchor::Document>();
    // The copy gets its own document, so neither tree notices changes to the other. Copying an
    // invalid node gives an invalid node.
    return Anchor::Make(document, document->xml.append_copy(Anchor::Of(*this)));
}

// Compares identity, not content: a deep copy is unequal to its source, and two invalid nodes are
// equal.
bool WXmlNode::operator==(const WXmlNode& other) const { return Anchor::Of(*this) == Anchor::Of(other); }

bool WXmlDoc::LoadFromString(std::wstring_view text) {
    const auto document = std::make_shared<WXmlNode::Anchor::Document>();
    const bool parsed = document->xml.load_string(ToUtf8(text).c_str());
    // A failed parse also drops the document loaded before.
    root_ = parsed ? WXmlNode::Anchor::Make(document, document->xml.document_element()) : WXmlNode();
    return IsLoaded();
}

XmlItemRef XmlContainer::CreateItemRef(const WCmnUI_Guid& item) {
    XmlItemRef reference(CreateNode(L"item"));
    reference.SetValue(L"@guidRef", item.ToString());
    return reference;
}

XmlItem XmlContainer::FindItem(const WCmnUI_Guid& item) const {
    for (const WXmlNode& node : SelectNodes(L".//itemData")) {
        // Guids are compared as text, so the attribute must be spelled the way ToString writes it.
        // Items at any depth are searched, and the first in document order wins.
        if (node.GetString(L"@guid") == item.ToString()) return XmlItem(node);
    }
    return XmlItem(WXmlNode());
}
