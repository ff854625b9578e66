/*
 * Runs two long random walks, one over a numeric-entry control in its owner window and one over a
 * nib control bound to a pen. A step draws one action, which may type, click, resize, change
 * settings or destroy a window in the middle of a callback. The field walk compares the shown text
 * with the range in the settings, and the nib walk checks what a drag wrote. Both end with a short
 * plain use, repeat it after RestartHost and expect equal results, so a walk must leave nothing
 * behind in the host.
 */
#include <NvxFOMUI/Numbox.h>
#include <NvxHarness/Application.h>
#include <NvxHarness/Windows.h>
#include <Sample/Pen.h>

#include <climits>
#include <cmath>
#include <map>
#include <memory>

#include "Walker.h"

// The numeric-entry control and the nib control, worked by a person and by a careless owner. NVX_WALK_STEPS and
// NVX_WALK_SEED make the walk longer, or send it another way.

namespace {

using NvxHarness::Mouse;

constexpr int kFieldId = 100;
constexpr int kPropertiesDialog = 8898;
constexpr WPARAM kPropertiesCommand = 43083;
// Base units in a millimetre: 10 * kMm is shown as 10 mm.
constexpr double kMm = 10000;

/// Lists of units for the menu, the odd ones included. They outlive every control.
constexpr std::int32_t kMetric[] = {2, 5, 12, WNumbox::kEndOfUnits};
constexpr std::int32_t kOdd[] = {0, 11, 16, 22, 23, 39, 40, 100, INT_MAX, INT_MIN, WNumbox::kEndOfUnits};
// A list without entries, as distinct from the null pointer that WriteSetting may also set.
constexpr std::int32_t kNoUnits[] = {WNumbox::kEndOfUnits};

/// Hears what its control tells it, and does what the walk asks on hearing it.
class Owner final : public CDialog {
public:
    // Runs inside the control's own call, so what it does, such as destroying the field, happens
    // before that call has returned.
    std::function<void()> onNotification;
    std::vector<int> codes;

protected:
    LRESULT OnMessage(const MSG& msg) override {
        if (msg.message != WM_COMMAND) return CDialog::OnMessage(msg);
        // The low word of a WM_COMMAND is the child's id and the high word its code. The
        // neighbouring edits notify as well, and their codes must not mix with the field's.
        if (LOWORD(msg.wParam) != kFieldId) return 0;
        codes.push_back(HIWORD(msg.wParam));
        if (onNotification) onNotification();
        return 0;
    }
};

/// The number that the text of a field reads as, and the range that it must lie in, in the scale of the text.
struct Reading {
    NvxStringT text;
    // NaN when the text does not parse. Comparisons with NaN are false, so CheckField then fails
    // whatever the range is.
    double number;
    // Both ends are already widened by the allowance for rounding.
    double lowest;
    double highest;
};

// The field and the nib have members of their own, while the walker and the number of steps serve
// both. A fixture is made anew for each test, so both walks start from the same seed.
class WindowWalk : public HostTest {
protected:
    WindowWalk() {
        // A field may be gone when its message is answered: one message in twenty destroys it
        // first. The answer itself is true or false at random.
        NvxHarness::OnMessage([this](const NvxHarness::Message&) {
            if (walker.OneIn(20)) DestroyField();
            return walker.OneIn(2);
        });
        NvxHarness::OnHelp([](const NvxStringT&) {});
    }

    // The numeric-entry control.

    void MakeOwner() {
        owner = std::make_unique<Owner>();
        owner->Create({.style = WS_VISIBLE, .rect = {200, 100, 500, 300}});
        owner->onNotification = [this] { OnNotification(); };
        // One edit lies above the field and one below it, so that the focus has somewhere else to
        // go.
        neighbours = {AddChild(L"EDIT", 90, {10, 5, 110, 25}), AddChild(L"EDIT", 110, {10, 55, 110, 75})};
    }

    HWND AddChild(const wchar_t* className, int id, const CRect& rect) const {
        return CreateWindowExW({className, {}, WS_VISIBLE | WS_TABSTOP, rect, owner->GetSafeHwnd(), id});
    }

    /// Mostly as an owner should, now and then not.
    void MakeField() {
        // OnNotification may have destroyed the owner's window, and the field needs a parent.
        if (!IsWindow(owner->GetSafeHwnd())) MakeOwner();
        field = AddChild(WNumbox::kClassName, kFieldId, {10, 30, 110, 50});
        ++fields;
        // A mouse is bound to one window, so a new field needs a new one.
        mouse.emplace(field);
        // The text kept from the former field says nothing about this one.
        stale.reset();
        WNumbox* box = Field();
        if (!box) return;
        box->settings.maximum = 1000 * kMm;
        box->settings.decimals = 3;
        box->settings.unitList = kMetric;
        for (std::size_t writes = walker.OneIn(3) ? walker.Below(6) : 0; writes > 0; --writes) WriteSetting();
        // Field() is asked anew before each call, since the call before it can notify the owner,
        // and the owner may destroy the field. One field in ten gets no edit here.
        if (!walker.OneIn(10) && Field())
            Field()->CreateEdit(walker.OneIn(4) ? WS_VISIBLE : WS_VISIBLE | ES_AUTOHSCROLL);
        if (Field()) Field()->SetUnit(walker.OneIn(4) ? AnyUnit() : Unit::kMillimetre);
        if (Field()) Field()->SetValue(walker.OneIn(4) ? walker.Double() : 10 * kMm);
    }

    // Looked up at each use rather than kept, because the window can go in the middle of a step.
    // Callers test for null.
    WNumbox* Field() const { return WNumbox::FromWindow(field); }
    HWND Edit() const { return GetDlgItem(field, WNumbox::kEditId); }

    void DestroyField() const { DestroyWindow(field); }

    void OnNotification() {
        // The walk does not look at the codes, so they are dropped here instead of piling up over
        // thousands of steps.
        owner->codes.clear();
        // The field is still in the call that notified when it loses its window or its owner here,
        // or finds a setting changed.
        if (walker.OneIn(40)) return DestroyField();
        if (walker.OneIn(400)) return DestroyWindow(owner->GetSafeHwnd());
        if (walker.OneIn(30)) WriteSetting();
    }

    std::int32_t AnyUnit() {
        if (walker.OneIn(5)) return walker.Int();
        return static_cast<std::int32_t>(walker.OneOf<std::size_t>({0, 1, 2, 5, 6, 11, 12, 15, 22, 23, 39, 40, 100}));
    }

    // Minimum and maximum are drawn apart, so they can end up crossed or not finite. Read then
    // gives no range to check.
    double AnyBound() {
        return walker.OneOf<double>({0, 1000 * kMm, -50 * kMm, 0.5, NAN, INFINITY, -INFINITY, 1e300, walker.Double()});
    }

    /// A setting of the field, written at any time and with any value.
    void WriteSetting() {
        WNumbox* box = Field();
        if (!box) return;
        WNumbox::Settings& settings = box->settings;
        switch (walker.Below(13)) {
            case 0: settings.minimum = AnyBound(); break;
            case 1: settings.maximum = AnyBound(); break;
            case 2:
                settings.decimals = walker.OneIn(2) ? static_cast<std::uint32_t>(walker.Below(1001))
                                                    : walker.OneOf<std::uint32_t>({0, 2, 6, 60, 61, 10000, UINT_MAX});
                break;
            case 3:
                // One time in three the whole style is replaced. Otherwise one of its 17 lowest
                // bits is flipped and the others stay.
                settings.style = walker.OneIn(3) ? static_cast<std::uint32_t>(walker.Int())
                                                 : settings.style ^ (1U << walker.Below(17));
                break;
            // Returns before the text is marked stale. These changes go through the control, whose
            // text is then held to the range in the new unit.
            case 4: walker.OneIn(2) ? box->SetUnit(AnyUnit()) : box->SetDisplayUnit(AnyUnit()); return;
            case 5: settings.unitParameter = walker.OneIn(2) ? 0 : walker.Double(); break;
            case 6:
                settings.displayFactor = walker.OneOf<double>({1, 1, 100, 0, -2, 0.01, NAN, walker.Double()});
                break;
            case 7: settings.hasValue = !walker.OneIn(3); break;
            case 8: settings.textLimit = walker.Int(); break;
            case 9: settings.unitList = walker.OneOf<const std::int32_t*>({kMetric, kOdd, kNoUnits, nullptr}); break;
            case 10:
                settings.defaultUnit = AnyUnit();
                settings.autoIncrementUnit = AnyUnit();
                settings.autoIncrementParameter = walker.OneIn(2) ? 0 : walker.Double();
                break;
            case 11:
                // Increments pile up over the walk until one write in four empties the table
                // first.
                if (walker.OneIn(4)) settings.unitIncrements = {};
                settings.unitIncrements.AddValue(AnyUnit(), walker.Double());
                break;
            default: WriteLabelOrValidator(settings); break;
        }
        // The text was written under the former settings and may break the new ones, so Read
        // passes over it until the field shows something else.
        stale = GetWindowTextW(Edit());
    }

    void WriteLabelOrValidator(WNumbox::Settings& settings) {
        // Makes a child of the owner and hands it to the setting, or one time in four drops it and
        // hands over null. The ids are 200 to 202, so labels can share one.
        const auto label = [&](const NvxStringT& text) {
            auto made = std::make_unique<CWnd>();
            made->Create(
                {L"STATIC", text, WS_VISIBLE, {}, owner->GetSafeHwnd(), 200 + static_cast<int>(walker.Below(3))});
            return walker.OneIn(4) ? nullptr : std::move(made);
        };
        switch (walker.Below(4)) {
            case 0:
                settings.captionLabel = label(walker.OneOf<NvxStringT>({L"&Width:", L"W(&W):", L"", walker.Text()}));
                break;
            case 1: settings.unitLabel = label({}); break;
            case 2: settings.unitControl = label({}); break;
            default:
                // Read checks nothing while a validator is set, so half of these writes leave it
                // off and let the checks go on.
                settings.validator = nullptr;
                if (walker.OneIn(2)) break;
                settings.validator = [this](double* value, std::int32_t, std::int32_t) {
                    // The field may disappear during its own validation. Otherwise the value may
                    // be replaced, and the verdict is drawn at random.
                    if (walker.OneIn(30)) DestroyField();
                    if (walker.OneIn(3)) *value = walker.Double();
                    return walker.OneIn(2) ? 0 : 1;
                };
        }
    }

    std::wstring AnyTyping() {
        switch (walker.Below(10)) {
            case 0: return {};
            case 1: return std::wstring(5000, L'7');
            // Both characters lie beyond 16 bits, so in the wchar_t of Windows a surrogate pair
            // stands on either side of the digit.
            case 2: return L"\U0001F4CF3\U00010348";
            case 3:
                // Apart from the words, 1e308 in and -1e308 um overflow a double once turned into
                // base units, and 1e-320 is below its smallest normal value.
                return walker.OneOf<std::wstring>({L"nan", L"NaN mm", L"inf", L"1e308 in", L"-1e308 um", L"1e-320"});
            case 4: return walker.OneOf<std::wstring>({L"--5", L"+-5", L"5-", L"++", L"-"});
            case 5: {
                std::wstring mixed;
                // Gives 0 to 11 characters. The string below has 17, so the index stops short of
                // its terminator.
                for (std::size_t length = walker.Below(12); length > 0; --length)
                    mixed += L"0123456789.,,.- e"[walker.Below(17)];
                return mixed;
            }
            case 6: return std::wstring(walker.Text().GetView());
            // Three in ten are a number with or without a unit. to_wstring writes the digits out,
            // so 1e300 comes to more than 300 characters.
            default:
                return std::to_wstring(walker.Double()) +
                       walker.OneOf<std::wstring>({L"", L" mm", L"in", L" cm", L" %", L" px", L" ft", L" gs", L" mi"});
        }
    }

    POINT AnyPoint(HWND window) {
        const CRect client = GetClientRect(window);
        const auto below = [&](int count) { return static_cast<int>(walker.Below(static_cast<std::size_t>(count))); };
        switch (walker.Below(6)) {
            case 0: return {below(200001) - 100000, below(200001) - 100000};
            // Aims at the right edge within two rows of the middle, where a field's upper and
            // lower buttons meet. In a client of 100 by 20, x is 80 to 99 and y is 8 to 12.
            case 1: return {client.right - 1 - below(20), client.Height() / 2 + below(5) - 2};
            case 2: return {client.right - 1 - below(20), below(client.Height() + 1)};
            // Leaves a margin of ten pixels around the client. The added 20 also keeps the count
            // above zero when the client is empty.
            default: return {below(client.Width() + 20) - 10, below(client.Height() + 20) - 10};
        }
    }

    /// Holds, repeats and lets go of keys in any order.
    void WorkKeys() {
        const int key = walker.OneOf({VK_UP, VK_DOWN, VK_UP, VK_DOWN, VK_RETURN, VK_ESCAPE, VK_TAB, VK_DELETE,
                                      VK_INSERT, VK_CANCEL, VK_BACK, VK_SHIFT, VK_CONTROL, int{'A'}, int{'5'}});
        if (walker.OneIn(3)) return NvxHarness::PressKey(key);
        // A held key is let go half the time. Its entry goes first, so that the key no longer
        // counts as held when KeyUp is sent.
        if (const auto held = heldKeys.find(key); held != heldKeys.end() && walker.OneIn(2)) {
            heldKeys.erase(held);
            return NvxHarness::KeyUp(key);
        }
        // A key that is already down arrives as a repeat. One first press in ten claims to be a
        // repeat as well.
        const bool repeated = heldKeys.contains(key);
        if (!repeated) heldKeys.emplace(key, std::make_unique<NvxHarness::HeldKey>(key));
        NvxHarness::KeyDown(key, repeated || walker.OneIn(10));
    }

    void WorkMouse() {
        // Press and release are separate steps, so that keys, timers and settings can come between
        // them.
        switch (walker.Below(4)) {
            case 0: mouse->Press(AnyPoint(field)); break;
            case 1: mouse->Release(); break;
            case 2: mouse->RightClick(AnyPoint(field)); break;
            default: mouse->MoveTo(AnyPoint(field)); break;
        }
    }

    void Resize() {
        const auto side = [&] { return walker.OneOf({0, 1, 5, 14, 15, 16, 20, 40, 100, 300, 2000}); };
        if (walker.OneIn(3)) {
            // A bare message, whose size need not match that of the window.
            SendMessageW(field, WM_SIZE, walker.Below(5), static_cast<LPARAM>(walker.Int()));
        } else {
            const int left = static_cast<int>(walker.Below(50)) - 10;
            const int top = static_cast<int>(walker.Below(50)) - 10;
            // Left and top run from -10 to 39, and a side of 0 leaves the window without an area.
            SetWindowPos(field, {left, top, left + side(), top + side()});
        }
    }

    /// Answers the menu with any of its commands, or with any number.
    void OpenMenu() {
        if (walker.OneIn(4)) {
            NvxHarness::OnPopupMenu(nullptr);
        } else {
            NvxHarness::OnPopupMenu([this](const CMenu& menu, POINT) {
                if (walker.OneIn(20)) DestroyField();
                std::vector<int> ids;
                // A plain lambda cannot name itself, so a std::function is used to go down into
                // the submenus. The ids of items that open a submenu are gathered too.
                const std::function<void(const CMenu&)> collect = [&](const CMenu& each) {
                    for (const MenuItem& item : each.items) {
                        ids.push_back(item.id);
                        for (const CMenu& submenu : item.submenu) collect(submenu);
                    }
                };
                collect(menu);
                // One answer in five is a number that the menu may not contain, and so is the
                // answer to an empty menu.
                return walker.OneIn(5) || ids.empty() ? walker.Int() : ids[walker.Below(ids.size())];
            });
        }
        // Windows sends (-1, -1) when a context menu is asked for from the keyboard.
        const LPARAM at = walker.OneIn(3) ? PackPoint({-1, -1}) : PackPoint(AnyPoint(field));
        HWND target = walker.OneOf({field, Edit()});
        SendMessageW(target, WM_CONTEXTMENU, ToParam(target), at);
    }

    void OpenPropertiesDialog() {
        if (walker.OneIn(4)) {
            NvxHarness::OnModalDialog(kPropertiesDialog, nullptr);
        } else {
            // Set before the command is sent, since the dialog is modal and has ended by the time
            // the send returns.
            NvxHarness::OnModalDialog(kPropertiesDialog, [this](HWND dialog) { WorkPropertiesDialog(dialog); });
        }
        SendMessageW(field, WM_COMMAND, kPropertiesCommand);
    }

    void WorkPropertiesDialog(HWND dialog) {
        // Return or Escape may have closed the dialog, so its window is tested again before each
        // action.
        for (std::size_t actions = walker.Below(6); actions > 0 && IsWindow(dialog); --actions) {
            switch (walker.Below(7)) {
                case 0:
                case 1: NvxHarness::Type(AnyTyping()); break;
                case 2: NvxHarness::PressKey(walker.OneOf({VK_RETURN, VK_ESCAPE, VK_TAB, VK_DELETE})); break;
                case 3: Mouse(dialog).Click(AnyPoint(dialog)); break;
                case 4: SendMessageW(dialog, WM_CONTEXTMENU, ToParam(dialog), PackPoint({-1, -1})); break;
                case 5: SetFocus(GetDlgItem(dialog, 1002)); break;
                default:
                    // The field goes while its own dialog is still open.
                    if (walker.OneIn(4)) DestroyField();
                    break;
            }
        }
    }

    /// The owner reaching the object behind the window, as it may at any time.
    void CallField() {
        WNumbox* box = Field();
        if (!box) return;
        // The results are not looked at. The calls only have to get through in whatever state the
        // field is, and CheckField judges the text afterwards.
        switch (walker.Below(6)) {
            case 0: box->SetValue(walker.Double()); break;
            case 1: box->GetValue(); break;
            case 2: box->Validate(); break;
            case 3: box->GetIncrement(walker.OneIn(2) ? WNumbox::kBaseUnits : AnyUnit()); break;
            case 4:
                // An edit made late shows nothing until the field next writes to it.
                if (box->CreateEdit(static_cast<std::uint32_t>(walker.Int()))) stale = NvxStringT();
                break;
            default: box->ParseText(AnyTyping(), walker.OneIn(2)); break;
        }
    }

    void StepField() {
        // A label has 1 chance in 24, so keys and the mouse, with three labels apiece, get 1 in 8.
        switch (walker.Below(24)) {
            case 0:
            case 1:
            case 2: WorkKeys(); break;
            case 3:
            case 4: NvxHarness::Type(AnyTyping()); break;
            case 5:
            case 6:
            case 7: WorkMouse(); break;
            case 8:
            case 9: NvxHarness::AdvanceClock(AnyTime()); break;
            case 10: Resize(); break;
            // Disables the field two times in three. It stays so for later steps, which therefore
            // also send input to a disabled field.
            case 11: EnableWindow(field, walker.OneIn(3)); break;
            case 12:
                NvxHarness::SetDpi(owner->GetSafeHwnd(),
                                   walker.OneOf<std::uint32_t>({96, 96, 120, 144, 192, 240, 480}));
                break;
            case 13: OpenMenu(); break;
            case 14: OpenPropertiesDialog(); break;
            case 15: SendMessageW(field, WM_COMMAND, AnyCommand(), 0); break;
            case 16:
            case 17: WriteSetting(); break;
            case 18: CallField(); break;
            case 19:
                SetFocus(walker.OneOf({field, Edit(), neighbours.first, neighbours.second, owner->GetSafeHwnd()}));
                break;
            case 20: SendMessageW(field, walker.OneOf({WM_HOVERBEGIN, WM_HOVEREND}), 0, 0); break;
            case 21:
                NvxHarness::SetLook({.flat = walker.OneIn(2), .themed = walker.OneIn(2), .farEast = walker.OneIn(4)});
                break;
            case 22: ShowWindow(field, !walker.OneIn(4)); break;
            default: NvxHarness::Screenshot(owner->GetSafeHwnd()); break;
        }
    }

    int AnyTime() {
        // Values just below, at and past 100, 500 and 3000, with a free draw below 5000 among
        // them.
        return walker.OneOf(
            {0, 1, 99, 100, 499, 500, 501, 2999, 3000, 3100, 20000, static_cast<int>(walker.Below(5000))});
    }

    WPARAM AnyCommand() {
        // Half the ids are under 60, where a draw from 16 bits would seldom fall. One command in
        // four carries a notification code in its high word too.
        const WPARAM id = walker.OneIn(2) ? walker.Below(65536) : walker.Below(60);
        return walker.OneIn(4) ? MAKEWPARAM(static_cast<int>(id), static_cast<int>(walker.Below(65536))) : id;
    }

    /// The text of the field with the range that it must lie in, while that range is sound: finite bounds in the
    /// right order that can be written in the room of a text, no validator or validation switched off, a factor that
    /// can be undone, and a text of the field's own that it wrote since the range last changed.
    std::optional<Reading> Read() const {
        const WNumbox* box = Field();
        HWND edit = Edit();
        // An edit sets this flag when the user changes its text, which is then not the field's
        // own.
        if (!box || !edit || SendMessageW(edit, EM_GETMODIFY)) return std::nullopt;
        const WNumbox::Settings& settings = box->settings;
        const NvxStringT text = GetWindowTextW(edit);
        if (stale && *stale == text) return std::nullopt;
        const bool scaled = settings.style & WNumbox::kScaled;
        const double factor = scaled ? settings.displayFactor : 1;
        // The order of the bounds is tested inside a negation, so that a NaN in either of them is
        // turned away too.
        if (settings.validator || (settings.style & WNumbox::kNoValidation) || !std::isfinite(factor) || factor == 0 ||
            !std::isfinite(settings.unitParameter) || !(settings.minimum <= settings.maximum) ||
            !std::isfinite(settings.minimum) || !std::isfinite(settings.maximum)) {
            return std::nullopt;
        }

        const std::int32_t unit = box->GetDisplayUnit();
        const auto shown = [&](double base) {
            return UNITConvertBaseToUnit(unit, settings.unitParameter, base) * factor;
        };
        // A negative factor turns the range round: 0 to 1000 at a factor of -2 becomes 0 to -2000,
        // so the lower end has to be sought.
        const double lowest = std::min(shown(settings.minimum), shown(settings.maximum));
        const double highest = std::max(shown(settings.minimum), shown(settings.maximum));
        if (!std::isfinite(lowest) || !std::isfinite(highest)) return std::nullopt;
        // Whole numbers are shown in 32 bits, and other numbers in 31 characters.
        if (unit == Unit::kNone && (lowest < INT_MIN || highest > INT_MAX)) return std::nullopt;
        // Below 1e29 a number has at most 29 digits before its point, and with a sign it still
        // fits into 31 characters.
        if (std::max(std::abs(lowest), std::abs(highest)) >= 1e29) return std::nullopt;

        double number = NAN;
        // The lower case is made on a copy, so that a failure reports the text as the field shows
        // it.
        if (!WUnit::GetDefaultWUnit().Parse(unit, NvxStringT(text).MakeLower(), &number, 4095, settings.unitParameter))
            number = NAN;
        // The text is rounded to the decimals that it shows.
        const std::wstring_view shownText = text.GetView();
        const std::size_t separator = shownText.find_first_of(L".,");
        // Counts the digits after the first separator. In "0.531 in" the separator is at 1 and the
        // next character that is no digit at 5, which gives 3. A text that ends in digits is
        // counted to its end.
        const std::size_t decimals =
            separator == std::wstring_view::npos
                ? 0
                : std::min(shownText.find_first_not_of(L"0123456789", separator + 1), shownText.size()) - separator - 1;
        // Half a unit of the last decimal: 3 decimals allow 0.0005.
        const double rounding = 0.5 * std::pow(10.0, -static_cast<double>(std::min<std::size_t>(decimals, 40)));
        // The second part allows for inexact conversions, whose error grows with the numbers.
        // Bounds near 1e9 add about 1.
        const double slack = rounding + 1e-9 * std::max(std::abs(lowest), std::abs(highest));
        return Reading{text, number, lowest - slack, highest + slack};
    }

    void CheckField() {
        const std::optional<Reading> reading = Read();
        if (!reading) return;
        // Recorded at the end of the test, since a walk that found no sound range would pass
        // without having checked a text.
        ++checks;
        EXPECT_TRUE(reading->number >= reading->lowest && reading->number <= reading->highest)
            << "the field shows \"" << NvxUtils::String::ToUtf8(reading->text) << "\", which is not within "
            << reading->lowest << " and " << reading->highest;
    }

    /// Takes every held key and button up, and the control with its owner away.
    void LetGo() {
        // Keys and button go up while the field can still exist. The owner goes last, because the
        // field may notify it until then and OnNotification uses it. The two handlers are taken
        // away so that they do not answer in the plain use that follows.
        heldKeys.clear();
        mouse.reset();
        NvxHarness::OnPopupMenu(nullptr);
        NvxHarness::OnModalDialog(kPropertiesDialog, nullptr);
        owner.reset();
    }

    // The nib control.

    void PlaceNib() {
        // The new control is made before the assignment ends the old one, so for a moment the
        // dialog holds both. One control in five gets an item without content.
        nib = Sample::PlaceControl(*nibFactory, walker.OneIn(5) ? L"<itemData/>" : Sample::kNibItem, AppContext(),
                                   nibDialog.get(), {40, 20, 240, 260});
    }

    HWND NibWindow() const { return nib->GetItem().GetItemWindow(); }

    void StepNib() {
        // Looked up in each step, since PlaceNib may have replaced the control.
        HWND window = NibWindow();
        Mouse person(window);
        const auto point = [&] { return AnyPoint(window); };
        // Ctrl stays down until the step returns and the optional is destroyed.
        std::optional<NvxHarness::HeldKey> control;
        if (walker.OneIn(3)) control.emplace(VK_CONTROL);
        switch (walker.Below(12)) {
            case 0:
            case 1: {
                person.Press(point());
                for (std::size_t moves = walker.Below(4); moves > 0; --moves) person.MoveTo(point());
                // One press in five gets no release here, and its result is not checked.
                if (walker.OneIn(5)) break;
                // Capture and pen are both read before the release, which gives up the one and may
                // write the other. Without the capture the press began no drag, and there is
                // nothing to check.
                const bool dragging = GetCapture() == window;
                const std::pair<double, double> before = PenNib();
                person.Release();
                if (dragging) CheckDraggedNib(before);
                break;
            }
            case 2: person.MoveTo(point()); break;
            case 3: {
                const UINT message = walker.OneOf({WM_LBUTTONDBLCLK, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_MOUSEMOVE});
                // The number is unpacked as two coordinates of 16 bits, so -1 stands for the point
                // (-1, -1).
                SendMessageW(window, message, walker.OneIn(2) ? MK_CONTROL : 0, static_cast<LPARAM>(walker.Int()));
                break;
            }
            // The value is written to the pen and not to the control, which hears of it through
            // its bindings. NaN and infinities are among the draws.
            case 4: Set(*pen, walker.OneOf({L"Aspect", L"Angle"}), walker.Double()); break;
            case 5: Set(*pen, L"Join", walker.OneOf<NvxStringT>({L"Round", L"Miter", L"round", walker.Text()})); break;
            // One box in four holds a number where the pen has a colour.
            case 6: Set(*pen, L"Color", walker.OneIn(4) ? Any(walker.Int()) : Any(walker.Color())); break;
            case 7: {
                const auto side = [&] { return walker.OneOf({0, 1, 2, 3, 50, 200, 400}); };
                const int left = static_cast<int>(walker.Below(100)) - 20;
                const int top = static_cast<int>(walker.Below(100)) - 20;
                const int width = side();
                const int height = side();
                // One layout in eight is turned round, with right and bottom at or before left and
                // top.
                nib->GetItem().PerformLayoutInRect(walker.OneIn(8) ? CRect{left, top, left - width, top - height}
                                                                   : CRect{left, top, left + width, top + height});
                break;
            }
            case 8: Set(*pen, L"Shown", walker.OneOf({0, 1, 1})); break;
            case 9:
                NvxHarness::SetDpi(nibDialog->GetSafeHwnd(), walker.OneOf<std::uint32_t>({96, 144, 192, 480}));
                break;
            case 10: nib->GetItem().UpdateItem(); break;
            default: NvxHarness::Screenshot(nibDialog->GetSafeHwnd()); break;
        }
    }

    std::pair<double, double> PenNib() const { return {Get<double>(*pen, L"Aspect"), Get<double>(*pen, L"Angle")}; }

    /// What a drag writes is a nib that the pointer can point at, unless the bindings gave it that nib meanwhile.
    void CheckDraggedNib(std::pair<double, double> before) const {
        const auto [aspect, angle] = PenNib();
        // NaN is not equal to itself, so two of them are matched by hand. Otherwise a pen that
        // held NaN before the release would fail although the drag left it alone.
        const auto same = [](double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); };
        EXPECT_TRUE(same(aspect, before.first) || (aspect >= 10 && aspect <= 100)) << aspect;
        EXPECT_TRUE(same(angle, before.second) || (angle >= -180 && angle <= 270)) << angle;
    }

    Walker walker{static_cast<std::uint32_t>(Setting("NVX_WALK_SEED", 1))};
    const long steps = Setting("NVX_WALK_STEPS", 3000);

    std::unique_ptr<Owner> owner;
    std::pair<HWND, HWND> neighbours;
    // Keeps its value after the window is destroyed, so IsWindow or Field() has to tell whether it
    // still stands for one.
    HWND field = nullptr;
    std::optional<Mouse> mouse;
    // An entry lasts across steps for as long as its key is held, and erasing it lets the key go.
    std::map<int, std::unique_ptr<NvxHarness::HeldKey>> heldKeys;
    /// How many fields were made, and how often one was found with a sound range.
    long fields = 0;
    long checks = 0;
    /// The text of the field when its settings last changed.
    std::optional<NvxStringT> stale;

    // Not owned here. It is the pen that AddNew put into the application context, and it is not
    // used once the host has restarted.
    PenDS* pen = nullptr;
    // Members are destroyed in reverse order, so the control goes before its dialog, and the
    // dialog before the factory.
    std::unique_ptr<IControlFactory> nibFactory;
    std::unique_ptr<CWnd> nibDialog;
    std::unique_ptr<WCmnUI_Control> nib;
};

/// What a plain field shows and tells after a typed value, a step of its upper button and another unit.
std::pair<Texts, std::vector<int>> PlainUse() {
    // No callback is set here, so the codes stay in the list and can be compared.
    Owner owner;
    owner.Create({.style = WS_VISIBLE, .rect = {200, 100, 500, 300}});
    HWND window =
        CreateWindowExW({WNumbox::kClassName, {}, WS_VISIBLE, {10, 30, 110, 50}, owner.GetSafeHwnd(), kFieldId});
    WNumbox& box = *WNumbox::FromWindow(window);
    box.settings.maximum = 1000 * kMm;
    box.settings.decimals = 3;
    box.CreateEdit(WS_VISIBLE | ES_AUTOHSCROLL);
    box.SetUnit(Unit::kMillimetre);
    box.SetValue(10 * kMm);
    HWND edit = GetDlgItem(window, WNumbox::kEditId);

    Texts seen{GetWindowTextW(edit)};
    SetFocus(window);
    // Empties the field, so that 12.5 does not join the 10 mm shown before.
    NvxHarness::PressKey(VK_DELETE);
    NvxHarness::Type(L"12.5");
    NvxHarness::PressKey(VK_RETURN);
    seen.push_back(GetWindowTextW(edit));
    Mouse mouse(window);
    // The field is 100 by 20, and this point lies in the upper half of its right edge. The step
    // adds 1, from 12.5 to 13.5 mm.
    mouse.Press({92, 4});
    mouse.Release();
    seen.push_back(GetWindowTextW(edit));
    // The value stays and its text changes: 13.5 / 25.4 is 0.531496, shown as 0.531 with three
    // decimals.
    box.SetUnit(Unit::kInch);
    seen.push_back(GetWindowTextW(edit));
    return {seen, owner.codes};
}

/// What a plain drag from the centre of a nib control on a plain pen writes.
std::pair<double, double> PlainDrag(PenDS& pen, IControlFactory& factory, IDataContext& context) {
    // The walk may have left NaN or an unknown join on the pen. What StepNib writes is therefore
    // set afresh, apart from the colour.
    Set(pen, L"Aspect", 100.0);
    Set(pen, L"Angle", 0.0);
    Set(pen, L"Join", L"Round");
    Set(pen, L"Shown", 1);
    CWnd dialog;
    dialog.Create({.style = WS_VISIBLE, .rect = {50, 70, 650, 670}});
    const std::unique_ptr<WCmnUI_Control> control =
        Sample::PlaceControl(factory, Sample::kNibItem, context, &dialog, {200, 200, 400, 440});
    Mouse mouse(control->GetItem().GetItemWindow());
    // The control is 200 by 240, so this is its centre. The drag ends 30 pixels straight above it,
    // which the nib test expects to come out as aspect 30 and angle 90.
    mouse.Press({100, 120});
    mouse.MoveTo({100, 90});
    mouse.Release();
    return {Get<double>(pen, L"Aspect"), Get<double>(pen, L"Angle")};
}

TEST_F(WindowWalk, NoOrderOfInputSettingsAndOwnersCallsBreaksANumericField) {
    MakeOwner();
    MakeField();
    // Stops at the first failure, so that the trace names the step where it showed, and the same
    // seed leads there again.
    for (long step = 0; step < steps && !HasFailure(); ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        // A field that the walk destroyed is replaced. One time in 500 a live one is too, and it
        // is destroyed first so that it does not stay behind in the owner.
        if (!IsWindow(field) || walker.OneIn(500)) {
            DestroyField();
            MakeField();
        }
        StepField();
        CheckField();
    }
    LetGo();
    RecordProperty("fields", static_cast<int>(fields));
    RecordProperty("checks", static_cast<int>(checks));
    // StepField changes the look, and PlainUse compares texts and places a click, so both look and
    // number format are set before it.
    NvxHarness::SetLook({});
    NvxHarness::SetNumberFormat(L'.', L',');

    // The first use runs in the walked host and the second in a fresh one. The codes are compared
    // just with each other, the texts with fixed values as well.
    const auto walked = PlainUse();
    RestartHost();
    EXPECT_EQ(walked, PlainUse());
    EXPECT_THAT(walked.first, testing::ElementsAre(L"10 mm", L"12.5 mm", L"13.5 mm", L"0.531 in"));
}

TEST_F(WindowWalk, NoOrderOfGesturesBindingsAndSizesBreaksANibControl) {
    pen = &Sample::AddNew<PenDS>(AppContext());
    nibFactory = Sample::MakeNibFactory(AppContext());
    nibDialog = std::make_unique<CWnd>();
    nibDialog->Create({.style = WS_VISIBLE, .rect = {50, 70, 350, 370}});
    PlaceNib();
    for (long step = 0; step < steps && !HasFailure(); ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        // A control made in the middle of the walk meets the pen in whatever state the earlier
        // steps left it.
        if (walker.OneIn(200)) PlaceNib();
        StepNib();
    }
    // The control goes before the dialog that it was placed on.
    nib.reset();
    nibDialog.reset();

    const std::pair<double, double> walked = PlainDrag(*pen, *nibFactory, AppContext());
    // The factory was made from the context of the old host, so it goes before the restart. The
    // second drag gets a new factory and a new pen.
    nibFactory.reset();
    RestartHost();
    EXPECT_EQ(walked,
              PlainDrag(Sample::AddNew<PenDS>(AppContext()), *Sample::MakeNibFactory(AppContext()), AppContext()));
    EXPECT_EQ(walked, std::make_pair(30.0, 90.0));
}

}  // namespace
