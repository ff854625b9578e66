#pragma once

#include <NvxHost/controls/Control.h>
#include <NvxHost/xml/Xml.h>

/// Makes and binds the controls of one type. It and its controls must go before the module that made it unloads.
class NVX_API IControlFactory {
public:
    IControlFactory(NvxStringT name, ICmnUI_FrameWrkMgr& manager) : name_(std::move(name)), manager_(manager) {}
    virtual ~IControlFactory() = default;

    /// With `bindDefaults` the control starts bound to the defaults of its type.
    virtual std::unique_ptr<WCmnUI_Control> CreateControl(const WCmnUI_GlobalItemProperties& properties,
                                                          bool bindDefaults) = 0;
    /// Makes a bind for each property from the attribute of that name; the default bind where there is none.
    virtual void CreateBinds(const WXmlNode& node, IDataContext* context, WBindCollection& binds) = 0;
    /// `control` must be one of this factory's. Throws WCmnUI_Exception for a property without a bind.
    virtual void EstablishBinds(WCmnUI_Control& control, const WBindCollection& binds) = 0;

    const NvxStringT& GetName() const { return name_; }
    ICmnUI_FrameWrkMgr& GetFrameworkMgr() const { return manager_; }
    WBindCollection& GetDefaultBinds() { return defaults_; }

    template <class T>
    Framework::BindPtr CreateDataBind(const WXmlNode& node, IDataContext* context, const NvxStringT& property) const {
        const NvxStringT text = node.GetString(L"@" + property);
        return text.IsEmpty() ? defaults_.GetBind(property) : Framework::CreateDataBind<T>(context, text);
    }

protected:
    std::unique_ptr<WCmnUI_Control> _CreateControl(std::unique_ptr<WCmnUI_Control> control, bool bindDefaults);

private:
    NvxStringT name_;
    ICmnUI_FrameWrkMgr& manager_;
    WBindCollection defaults_;
};

class NVX_API IControlFactoryFactory {
public:
    virtual std::unique_ptr<IControlFactory> Create(ICmnUI_FrameWrkMgr& manager) = 0;
    virtual const wchar_t* GetName() const = 0;

protected:
    ~IControlFactoryFactory() = default;
};

/// The control types that modules have registered.
class NVX_API WControlTypeRegistrar {
public:
    static WControlTypeRegistrar& GetInstance();

    void AddControlFactory(IControlFactoryFactory& type) { types_.push_back(&type); }
    void RemoveControlFactory(IControlFactoryFactory& type) { std::erase(types_, &type); }
    /// Null for an unknown type.
    std::unique_ptr<IControlFactory> CreateFactory(std::wstring_view type, ICmnUI_FrameWrkMgr& manager) const;

private:
    std::vector<IControlFactoryFactory*> types_;
};

/// Describes one bindable property of a type of control.
class NVX_API ControlBinding {
public:
    explicit ControlBinding(const wchar_t* name) : name_(name) {}
    virtual ~ControlBinding() = default;

    virtual Framework::BindPtr CreateConstantBind(IDataContext* context) const = 0;
    virtual Framework::BindPtr CreateFactoryBind(const IControlFactory& factory, const WXmlNode& node,
                                                 IDataContext* context) const = 0;
    virtual Framework::BindPtr CreateExpressionBind(const NvxStringT& text, IDataContext* context) const = 0;
    virtual void Establish(WCmnUI_Control& control, const WBindCollection& binds) const = 0;
    virtual void Update(WCmnUI_Control&, bool) const {}
    /// Stores the property's bind in `binds`: the factory's, or without one that of the node's attribute.
    virtual void CreateBind(const IControlFactory* factory, const WXmlNode& node, IDataContext* context,
                            WBindCollection& binds) const;

    NvxStringT GetName() const { return name_; }

private:
    const wchar_t* name_;
};

/// The property of type T that drives `member` of a control of class W.
template <class W, class T>
class ControlPropT final : public ControlBinding {
public:
    ControlPropT(const wchar_t* name, T defaultValue, INuvexBinding<T> W::*member, const wchar_t* defaultText = nullptr)
        : ControlBinding(name), defaultValue_(std::move(defaultValue)), defaultText_(defaultText), member_(member) {}

    Framework::BindPtr CreateConstantBind(IDataContext* context) const override {
        if (defaultText_) return CreateExpressionBind(defaultText_, context);
        return std::make_shared<Framework::WOneTimeConstantBind<T>>(defaultValue_);
    }
    Framework::BindPtr CreateFactoryBind(const IControlFactory& factory, const WXmlNode& node,
                                         IDataContext* context) const override {
        return factory.CreateDataBind<T>(node, context, GetName());
    }
    Framework::BindPtr CreateExpressionBind(const NvxStringT& text, IDataContext* context) const override {
        return Framework::CreateDataBind<T>(context, text);
    }
    void Establish(WCmnUI_Control& control, const WBindCollection& binds) const override {
        MemberOf(control).EstablishBind(binds.GetBind(GetName()));
    }
    void Update(WCmnUI_Control& control, bool force) const override { MemberOf(control).Update(force); }

private:
    INuvexBinding<T>& MemberOf(WCmnUI_Control& control) const { return dynamic_cast<W&>(control).*member_; }

    T defaultValue_;
    const wchar_t* defaultText_;
    INuvexBinding<T> W::*member_;
};
