#pragma once

#include <Nvx/MixinList.h>
#include <NvxHost/binding/Binding.h>
#include <NvxHost/binding/DataContext.h>

#include <memory>
#include <unordered_map>
#include <vector>

class NVX_API WCmnUI_Exception {
public:
    WCmnUI_Exception(NvxStringT message, NvxStringT location)
        : message_(std::move(message)), location_(std::move(location)) {}
    virtual ~WCmnUI_Exception() = default;

    virtual NvxStringT GetMessage() const { return message_; }
    virtual NvxStringT GetLocation() const { return location_; }
    virtual void SetMessage(const NvxStringT& message) { message_ = message; }
    virtual void SetLocation(const NvxStringT& location) { location_ = location; }

private:
    NvxStringT message_;
    NvxStringT location_;
};

namespace Framework {

/// Stand for "none" as the name of a data source or of a property, and as a path within a value.
inline constexpr std::wstring_view kNullData = L"NvxFrmWk::NullData";
inline constexpr std::wstring_view kNullPath = L"NvxFrmWk::NullPath";

/// Where one property of a control gets its value.
class NVX_API IDataBindBase {
public:
    using Listener = NvxUtils::Delegate<void()>;

    virtual ~IDataBindBase() = default;
    virtual const runtime_type_base& GetType() const = 0;
    /// Such a bind is read when it is established, and never written.
    virtual bool IsOneTime() const = 0;
    /// "Source::Property::Path", without the parts that it does not have.
    NvxStringT GetDescription() const;

    void AddListener(const Listener& listener) { listeners_.push_back(listener); }
    void RemoveListener(const Listener& listener) { std::erase(listeners_, listener); }

protected:
    void NotifyListeners();

    NvxStringT dataSourceName_;
    NvxStringT path_;
    NvxStringT valuePath_;

private:
    std::vector<Listener> listeners_;
};

using BindPtr = std::shared_ptr<IDataBindBase>;

template <class T>
class NVX_API IDataBind : public IDataBindBase {
public:
    const runtime_type_base& GetType() const final { return runtime_type<T>::Get(); }
    virtual T GetValue() const = 0;
    /// Does nothing where the value cannot be written.
    virtual void SetValue(const T& value) = 0;
};

template <class T>
class WOneTimeConstantBind final : public IDataBind<T> {
public:
    explicit WOneTimeConstantBind(T value) : value_(std::move(value)) {}

    bool IsOneTime() const override { return true; }
    T GetValue() const override { return value_; }
    void SetValue(const T&) override {}

private:
    T value_;
};

/// "{Source.Property}" binds to that property of a data source in `context`; any other text is a constant. Null when
/// there is no such property of type T, or the text is not a T. T is double, int, NvxStringT or NvxUtils::Any.
template <class T>
NVX_API BindPtr CreateDataBind(IDataContext* context, const NvxStringT& text);

}  // namespace Framework

/// The binds of one control, by property name. A bind lives for as long as a collection or a control uses it.
class NVX_API WBindCollection {
public:
    void SetBind(const NvxStringT& name, Framework::BindPtr bind) { binds_[name] = std::move(bind); }
    /// Throws WCmnUI_Exception when there is none.
    Framework::BindPtr GetBind(const NvxStringT& name) const;

private:
    std::unordered_map<NvxStringT, Framework::BindPtr> binds_;
};

/// One bindable property of a control. It keeps the value, and tells the control when that changes.
template <class T>
class INuvexBinding : private NvxUtils::LifetimeTracked {
public:
    explicit INuvexBinding(NvxUtils::Delegate<void()> onChanged, T value = T())
        : onChanged_(onChanged), value_(std::move(value)) {}
    ~INuvexBinding() { Unbind(); }

    bool IsBound() const { return bind_ != nullptr; }
    const T& GetValue() const { return value_; }

    /// A bind of another type leaves the property unbound.
    void EstablishBind(const Framework::BindPtr& bind) {
        Unbind();
        bind_ = std::dynamic_pointer_cast<Framework::IDataBind<T>>(bind);
        if (!bind_) return;
        bind_->AddListener({this, &INuvexBinding::OnBindChanged});
        value_ = bind_->GetValue();
        onChanged_();
    }

    /// Reads the bind again. With `force` the control is told even when the value is the same.
    void Update(bool force) {
        T value = IsLive() ? bind_->GetValue() : value_;
        if (!force && value == value_) return;
        value_ = std::move(value);
        onChanged_();
    }

    /// The control is then told of the value that the data source has made of it.
    void SetValue(const T& value) {
        const std::weak_ptr<void> alive = GetWeakToken(this);
        if (const auto bind = bind_; IsLive()) {
            bind->SetValue(value);
        } else {
            value_ = value;
        }
        if (!alive.expired()) Update(true);
    }

private:
    bool IsLive() const { return bind_ && !bind_->IsOneTime(); }
    void OnBindChanged() { Update(false); }
    void Unbind() {
        if (bind_) bind_->RemoveListener({this, &INuvexBinding::OnBindChanged});
    }

    NvxUtils::Delegate<void()> onChanged_;
    std::shared_ptr<Framework::IDataBind<T>> bind_;
    T value_;
};
