/*
 * Leads from a type known only at run time to code compiled for it. A caller passes a type
 * description and a generic visitor; the description is compared with one candidate after another,
 * and the visitor runs with the matching type as its tag. A type that properties may newly have
 * needs one more link in that chain.
 */
#pragma once

#include <Nvx/Any.h>
#include <Nvx/ImageList.h>
#include <Nvx/RuntimeType.h>
#include <NvxHost/binding/DataContext.h>
#include <NvxHost/lists/List.h>
#include <NvxHost/units/Units.h>
#include <NvxHost/xml/Xml.h>

#include <string_view>
#include <type_traits>

namespace Sample {

/// Calls `visit(std::type_identity<T>, name of T)` for the value type that `type` describes. False for a type that no
/// property has.
template <class Visitor>
bool VisitPropertyType(const runtime_type_base& type, Visitor visit) {
    const auto is = [&]<class T>(std::type_identity<T> tag, std::string_view name) {
        // Constness is dropped before the comparison, so a const double is visited as double.
        if (type.GetNonConstType().IsNotSameType(runtime_type<T>::Get())) return false;
        visit(tag, name);
        return true;
    };
    using std::type_identity;
    // The || stops at the first match, so the visitor runs at most once.
    return is(type_identity<int>(), "int") || is(type_identity<unsigned>(), "unsigned int") ||
           is(type_identity<double>(), "double") || is(type_identity<NvxStringT>(), "NvxStringT") ||
           is(type_identity<NvxUtils::Any>(), "NvxUtils::Any") || is(type_identity<CSize>(), "CSize") ||
           is(type_identity<WCmnUI_List>(), "WCmnUI_List") || is(type_identity<WCmnUI_ListItem>(), "WCmnUI_ListItem") ||
           is(type_identity<WCmnUI_Guid>(), "WCmnUI_Guid") || is(type_identity<WXmlNode>(), "WXmlNode") ||
           is(type_identity<WUnitValuePair>(), "WUnitValuePair") ||
           is(type_identity<IDataContext*>(), "IDataContext*") ||
           is(type_identity<Framework::ImageList>(), "Framework::ImageList");
}

}  // namespace Sample
