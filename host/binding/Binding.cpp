#include <NvxHost/binding/Binding.h>

#include <NvxHost/core/Text.h>

#include <fmt/core.h>

namespace Binding {

using NvxUtils::String::ToUtf8;

Error::Error(const IDataSource& source, std::wstring_view name, std::string_view problem)
    : std::runtime_error(fmt::format("{}.{} {}", ToUtf8(source.GetDataSourceName()), ToUtf8(name), problem)) {}

NvxUtils::DelegateMemento FindAccessor(const IDataSource& source, std::wstring_view name, Access access,
                                       const runtime_type_base& value, const runtime_type_base& signature) {
    const auto accessor =
        source.GetDynamicDelegate(NvxStringT(access == Access::Read ? L"get_" : L"put_") + name, signature);
    if (!accessor.IsEmpty()) return accessor;

    const runtime_type_base* type = source.GetDynamicType(name);
    if (!type) throw Error(source, name, "is not a property");
    throw Error(source, name, type->GetNonConstType().IsSameType(value) ? "is read-only" : "has another type");
}

void Invoke(IDataSource& source, std::wstring_view command) {
    const NvxUtils::Delegate<void()> method(source.GetDynamicDelegate(command, runtime_type<void (*)()>::Get()));
    if (!method) throw Error(source, command, "is not a command");
    method();
}

}  // namespace Binding
