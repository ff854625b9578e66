#include <NvxHost/controls/Binds.h>

#include <Nvx/Any.h>
#include <NvxHost/core/Text.h>

#include <fmt/printf.h>
#include <fmt/xchar.h>

#include <charconv>

namespace Framework {
namespace {

template <class T>
class PropertyBind final : public IDataBind<T> {
public:
    PropertyBind(IDataSource& source, const NvxStringT& name)
        : property_(source, name, [this] { this->NotifyListeners(); }), writable_(source.IsWritableProperty(name)) {
        this->dataSourceName_ = source.GetDataSourceName();
        this->path_ = name;
    }

    bool IsOneTime() const override { return false; }
    T GetValue() const override { return property_.GetValue(); }
    void SetValue(const T& value) override {
        if (!writable_) return;
        property_.SetValue(value);
        // Not every setter notifies.
        property_.Refresh();
    }

private:
    Binding::BoundProperty<T> property_;
    bool writable_;
};

template <class T>
BindPtr BindProperty(IDataContext* context, std::wstring_view path) {
    const std::size_t dot = path.find(L'.');
    IDataSource* source = context && dot != path.npos ? context->GetDataSource(path.substr(0, dot)) : nullptr;
    try {
        return source ? std::make_shared<PropertyBind<T>>(*source, NvxStringT(path.substr(dot + 1))) : nullptr;
    } catch (const Binding::Error&) {
        return nullptr;
    }
}

template <class T>
BindPtr BindConstant(const NvxStringT& text) {
    if constexpr (std::is_arithmetic_v<T>) {
        const std::string digits = NvxUtils::String::ToUtf8(text);
        T number{};
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        return error == std::errc() && !*end ? std::make_shared<WOneTimeConstantBind<T>>(number) : nullptr;
    } else {
        return std::make_shared<WOneTimeConstantBind<T>>(T(text));
    }
}

}  // namespace

NvxStringT IDataBindBase::GetDescription() const {
    NvxStringT description = dataSourceName_ == kNullData ? NvxStringT() : dataSourceName_;
    if (!path_.IsEmpty() && path_ != kNullData) description += L"::" + path_;
    if (!valuePath_.IsEmpty() && valuePath_ != kNullPath) description += L"::" + valuePath_;
    return description;
}

void IDataBindBase::NotifyListeners() {
    for (const Listener& listener : std::vector(listeners_)) {
        if (std::ranges::find(listeners_, listener) != listeners_.end()) listener();
    }
}

template <class T>
BindPtr CreateDataBind(IDataContext* context, const NvxStringT& text) {
    const std::wstring_view view = text;
    if (view.starts_with(L'{') && view.ends_with(L'}'))
        return BindProperty<T>(context, view.substr(1, view.size() - 2));
    return BindConstant<T>(text);
}

template BindPtr CreateDataBind<double>(IDataContext*, const NvxStringT&);
template BindPtr CreateDataBind<int>(IDataContext*, const NvxStringT&);
template BindPtr CreateDataBind<NvxStringT>(IDataContext*, const NvxStringT&);
template BindPtr CreateDataBind<NvxUtils::Any>(IDataContext*, const NvxStringT&);

}  // namespace Framework

Framework::BindPtr WBindCollection::GetBind(const NvxStringT& name) const {
    const auto found = binds_.find(name);
    if (found != binds_.end() && found->second) return found->second;
    throw WCmnUI_Exception(fmt::sprintf(std::wstring_view(L"Binding not found %s property."), name.GetString()),
                           L"WBindCollection::GetBind()");
}
