/*
 * Turns the registered entries of a data source into tab-separated text by visiting them in turn.
 */
#include <Sample/BindingReference.h>

#include <NvxHost/core/Text.h>
#include <Sample/PropertyTypes.h>

std::string Sample::DescribeBindings(const IDataSource& source) {
    using NvxUtils::String::ToUtf8;

    std::string text = '[' + ToUtf8(source.GetDataSourceName()) + "]\n";
    source.IterateEntries([&](const NvxStringT& name, const runtime_type_base& type) {
        text += ToUtf8(name);
        // A command is recognised first and gets its fixed type here, so IsConst decides only
        // between the two kinds of property.
        text += type.IsFunction() ? "\tcommand\tvoid" : type.IsConst() ? "\tr\t" : "\trw\t";
        VisitPropertyType(type, [&](auto, std::string_view typeName) { text += typeName; });
        text += '\n';
    });
    return text;
}
