#pragma once

#include <Nvx/Any.h>
#include <Nvx/DataSource.h>
#include <NvxHost/colour/Color.h>
#include <NvxHost/controls/ControlFactory.h>

#include <memory>

/// The pen of an outline, as a host offers it to its layouts.
class PenDS : public DataSource<PenDS> {
public:
    void FillDataSourceMap();

private:
    double GetAspect() const { return aspect_; }
    double GetAngle() const { return angle_; }
    NvxUtils::Any GetColor() const { return color_; }
    NvxStringT GetJoin() const { return join_; }
    int GetShown() const { return shown_; }
    void SetAspect(const double& aspect) { Change(aspect_, aspect, L"Aspect"); }
    void SetAngle(const double& angle) { Change(angle_, angle, L"Angle"); }
    void SetColor(const NvxUtils::Any& color) { Change(color_, color, L"Color"); }
    void SetJoin(const NvxStringT& join) { Change(join_, join, L"Join"); }
    void SetShown(const int& shown) { Change(shown_, shown, L"Shown"); }

    template <class T>
    void Change(T& member, const T& value, const wchar_t* name) {
        member = value;
        UpdateListeners(name);
    }

    double aspect_ = 100;
    double angle_ = 0;
    NvxUtils::Any color_{CLR_COLORSPEC::MakeRGB(20, 60, 160)};
    NvxStringT join_ = L"Round";
    int shown_ = 1;
};

namespace Sample {

/// The item of a layout that binds a nib control to a PenDS.
inline constexpr const wchar_t* kNibItem =
    L"<itemData aspect='{PenDS.Aspect}' angle='{PenDS.Angle}' color='{PenDS.Color}' joinType='{PenDS.Join}' "
    L"visible='{PenDS.Shown}'/>";

std::unique_ptr<IControlFactory> MakeNibFactory(IDataContext& context);

/// What a layout does for each of its items: it makes the control and its window, and binds it as `item` says.
std::unique_ptr<WCmnUI_Control> PlaceControl(IControlFactory& factory, std::wstring_view item, IDataContext& context,
                                             CWnd* parent, const CRect& rect);

}  // namespace Sample
