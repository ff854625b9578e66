/*
 * Makes nib controls for layouts and ties them to their data. The list walked by
 * NibControl::IterateBindings drives three steps: default binds when a factory is made, binds read
 * from a layout node, and binds handed to a control. A binding added to that list therefore needs
 * no change here.
 */
#include "NibFactory.h"

#include "NibControl.h"

namespace fomui {
namespace {

using NibControl = WFOMUIOutlineNibSampleWindowDataBound;

class outlineNibControl_factory final : public IControlFactory {
public:
    using IControlFactory::IControlFactory;

    std::unique_ptr<WCmnUI_Control> CreateControl(const WCmnUI_GlobalItemProperties& properties,
                                                  bool bindDefaults) override {
        return _CreateControl(std::make_unique<NibControl>(properties), bindDefaults);
    }

    void CreateBinds(const WXmlNode& node, IDataContext* context, WBindCollection& binds) override {
        NibControl::IterateBindings([&](const ControlBinding& each) { each.CreateBind(this, node, context, binds); });
    }

    void EstablishBinds(WCmnUI_Control& control, const WBindCollection& binds) override {
        NibControl::IterateBindings([&](const ControlBinding& each) { each.Establish(control, binds); });
    }
};

}  // namespace

std::unique_ptr<IControlFactory> outlineNibControl_factoryfactory::Create(ICmnUI_FrameWrkMgr& manager) {
    auto factory = std::make_unique<outlineNibControl_factory>(GetName(), manager);
    // Fills in a constant bind under the name of each binding before the factory is returned, so
    // its callers find the defaults complete.
    NibControl::IterateBindings([&](const ControlBinding& each) {
        factory->GetDefaultBinds().SetBind(each.GetName(), each.CreateConstantBind(manager.GetDataContext()));
    });
    return factory;
}

}  // namespace fomui
