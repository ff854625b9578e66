/*
 * Draws random values and uses them to work a data source or a marker canvas. Step picks one entry
 * and reads, writes or calls it. What Look reads goes into seen_, and Make later hands it back, so
 * that data read in one place turns up in another. The draws share one seeded generator, so a draw
 * that is added, dropped or moved changes the rest of the walk.
 */
#include "Walker.h"

#include <NvxHarness/ColorPicker.h>
#include <NvxHost/colour/FountainColors.h>

#include <climits>
#include <cmath>

namespace {

constexpr std::size_t kRemembered = 32;

template <class T, class... Types>
constexpr bool kIsOneOf = (std::is_same_v<T, Types> || ...);
// These must be the types that seen_ has a vector for, or std::get in Make and Remember does not
// compile.
template <class T>
constexpr bool kIsRemembered = kIsOneOf<T, NvxStringT, Any, WCmnUI_ListItem, WXmlNode>;

}  // namespace

// A quarter of the draws are extremes. Of the rest, half are 0 to 4 and half 0 to 109, so small
// numbers come up often.
int Walker::Int() {
    if (OneIn(4)) return OneOf({INT_MIN, INT_MAX, -1, 32767, 32768, -32769, 65535, 70000, 254000});
    return static_cast<int>(Below(OneIn(2) ? 5 : 110));
}

double Walker::Double() {
    if (OneIn(4)) return OneOf<double>({NAN, INFINITY, -INFINITY, 1e300, -1e300, 1e-300, -0.0, 4e9, -4e9});
    return Int() * OneOf({1.0, -1.0, 0.01, 3.6, 5000.0});
}

NvxStringT Walker::Text() {
    if (OneIn(4)) return std::to_wstring(Int());
    if (OneIn(20)) return std::wstring(300, L'\u0416');
    return OneOf({L"",
                  L"NoFill",
                  L"Uniform",
                  L"Fountain",
                  L"PostScript",
                  L"TwoColor",
                  L"Bitmap",
                  L"FullColor",
                  L"Texture",
                  L"Hatch",
                  L"Pattern",
                  L"Radial",
                  L"Conical",
                  L"Square",
                  L"World",
                  L"Column",
                  L"16",
                  L"64",
                  L"%s%n{",
                  L"[a]=b;\n",
                  L"../x.fill",
                  L"x.png",
                  L"NuvexDefaultID_10000",
                  L"d430896a-9883-1095-4df5-32e9548bf026",
                  L"89d73b83-5fd1-4596-4bc6-19448f647dcc"});
}

// The components are drawn without regard to the model. The cast keeps the low 16 bits, so -1
// becomes 65535 and 70000 becomes 4464.
CLR_COLORSPEC Walker::Color() {
    const auto component = [&] { return static_cast<std::uint16_t>(Int()); };
    return {OneOf({ClrModel::Invalid, ClrModel::RGB, ClrModel::CMYK, ClrModel::HSB, ClrModel::Gray, ClrModel::Spot,
                   ClrModel{77}}),
            {component(), component(), component(), component()}};
}

Any Walker::Boxed() {
    const std::size_t count = OneOf<std::size_t>({0, 1, 2, 3, 5, 300});
    switch (Below(7)) {
        case 0: return Any(Int());
        case 1: return Any(Color());
        case 2: {
            std::vector<bool> bits;
            while (bits.size() < count) bits.push_back(OneIn(2));
            return Any(bits);
        }
        case 3: {
            CLR_FOUNTCOLOR_ARRAY stops{.acceleration = static_cast<std::int16_t>(Int())};
            while (stops.GetSize() < count) {
                const int position = OneIn(2) ? OneOf({0, 50, 100}) : Int();
                stops.stops.push_back({Color(), static_cast<std::uint16_t>(position),
                                       static_cast<ClrBlendMode>(Below(4)), static_cast<std::int16_t>(Int()),
                                       static_cast<std::uint8_t>(Int())});
            }
            // Without the sort the stops stay in the order drawn, with positions that may fall or
            // repeat.
            if (OneIn(2)) stops.SortByIndex();
            return Any(stops);
        }
        case 4: {
            Framework::Markers markers;
            while (markers.size() < count) {
                // Drawn in a statement of its own, because the order in which arguments are
                // evaluated is unspecified and would decide which draw becomes x.
                const double x = Double();
                markers.push_back(Framework::Marker::Create(x, Double()));
            }
            return Any(markers);
        }
        case 5: return Any(Framework::MarkerSelection{GUID::Generate()});
        default: return {};
    }
}

// Once something of a remembered type has been read, half the values come back from seen_ and the
// others are made anew. A type without a branch below gets its default value.
template <class T>
T Walker::Make() {
    if constexpr (kIsRemembered<T>) {
        const auto& seen = std::get<std::vector<T>>(seen_);
        // The test for an empty vector comes first, since Below(0) would divide by zero.
        if (!seen.empty() && OneIn(2)) return seen[Below(seen.size())];
    }
    if constexpr (kIsOneOf<T, int, unsigned>) {
        return Int();
    } else if constexpr (std::is_same_v<T, double>) {
        return Double();
    } else if constexpr (std::is_same_v<T, NvxStringT>) {
        return Text();
    } else if constexpr (std::is_same_v<T, Any>) {
        return Boxed();
    } else if constexpr (std::is_same_v<T, WCmnUI_ListItem>) {
        WCmnUI_ListItem item{Text(), static_cast<std::uint64_t>(Int()), Text()};
        if (!OneIn(4)) item.SetData(WCmnUI_ChunkData(Int()));
        return item;
    } else if constexpr (std::is_same_v<T, WXmlNode>) {
        WXmlNode node = OneIn(4) ? WXmlNode() : WXmlDoc(L"<item/>").GetRoot();
        node.SetValue(L"@colId", Int());
        node.SetValue(L"@styleName", Text());
        return node;
    } else {
        return {};
    }
}

template <class T>
void Walker::Remember(const T& value) {
    auto& seen = std::get<std::vector<T>>(seen_);
    // At 32 values the oldest makes room. Repeats are kept, so what is read often is also drawn
    // often.
    if (seen.size() == kRemembered) seen.erase(seen.begin());
    seen.push_back(value);
}

void Walker::Draw(const Framework::IImage* image) {
    const Picture picture(48, 48, OneOf({96U, 144U, 192U}));
    // The full square is listed twice to weigh more. The others overhang the picture, shrink to
    // one pixel or to nothing, run backwards, or are wider than an int can hold.
    picture.Draw(image, OneOf<CRect>({{0, 0, 48, 48},
                                      {0, 0, 48, 48},
                                      {-9, 5, 90, 30},
                                      {3, 3, 4, 4},
                                      {5, 5, 5, 5},
                                      {40, 40, 0, 0},
                                      {INT_MIN, 0, INT_MAX, 9}}));
}

template <class T>
void Walker::Look(const T& value) {
    if constexpr (kIsRemembered<T>) Remember(value);
    if constexpr (std::is_same_v<T, WCmnUI_ListItem>) {
        Draw(value.GetImage());
    } else if constexpr (std::is_same_v<T, WCmnUI_List>) {
        // Below(count + 1) also gives count itself, one past the last item, and asks an empty list
        // for index 0.
        Look(value.GetAtIndex(Below(value.GetCount() + 1)));
    } else if constexpr (std::is_same_v<T, WXmlNode>) {
        // The icon's name is kept as a string too, so that Make can offer it as a key to an image
        // list.
        if (value.GetString(L"@icon").GetLength()) Remember(value.GetString(L"@icon"));
    } else if constexpr (std::is_same_v<T, Framework::ImageList>) {
        // The keys of the dialogs' previews, which a walk rarely has at hand when it meets their list.
        const NvxStringT key =
            OneOf<NvxStringT>({Make<NvxStringT>(), L"e78938ac-e5a8-1d99-4ebc-54cf3db27753",
                               L"79ab5aca-3cec-fe93-4b45-f466203e046d", L"f4f46642-923a-90ae-4c1e-11f6ae45f3c8"});
        // The reference is a temporary that lasts until Draw has returned.
        Draw(Framework::ImageRef<>::Share(value->GetItem(key)).get());
    } else if constexpr (std::is_same_v<T, Any>) {
        if (auto* picker = NvxUtils::any_cast_or<IDataContext*>(value, nullptr))
            NvxHarness::ColorPicker(picker).Choose(Color());
    }
}

// A box with the wrong type in it may be refused with std::bad_cast. One with the property's own type may not.
void Walker::WriteBoxed(IDataSource& source, const NvxStringT& name) {
    // Read before the write, because the type held now decides below whether a refusal counts as a
    // failure.
    const Any present = Get<Any>(source, name);
    Any value = Make<Any>();
    // Most writes have the right type, or they would get no further than the cast.
    for (int tries = OneIn(5) ? 0 : 50; tries > 0 && value.GetType() != present.GetType(); --tries) value = Make<Any>();
    try {
        Set(source, name, value);
    } catch (const std::bad_cast&) {
        // A refusal of the right type is thrown on. After 50 vain tries the types may still
        // differ, and then the refusal is let pass.
        if (value.GetType() == present.GetType()) throw;
    }
}

void Walker::Step(IDataSource& source) {
    ++steps_;
    std::vector<std::pair<NvxStringT, const runtime_type_base*>> entries;
    const bool changing = OneIn(2);
    source.IterateEntries([&](const NvxStringT& name, const runtime_type_base& type) {
        // Reading passes over functions, so they are called only in a changing step, which in turn
        // passes over constant entries.
        if (changing ? type.IsConst() : type.IsFunction()) return;
        // Boxes carry the stops, selections and markers, where most can go wrong.
        entries.insert(entries.end(), type.IsSameType(runtime_type<Any>::Get()) ? 4 : 1, {name, &type});
    });
    if (entries.empty()) return;

    // With one box and four plain entries the box fills 4 of 8 places and is picked half the time.
    // The type pointers come from the callback, so what they point to must outlast the iteration.
    const auto [entry, type] = entries[Below(entries.size())];
    const NvxStringT& name = entry;
    SCOPED_TRACE(NvxUtils::String::ToUtf8(source.GetDataSourceName() + (L"." + name)));
    if (type->IsFunction()) return Invoke(source, name);

    const bool known = Sample::VisitPropertyType(*type, [&]<class T>(std::type_identity<T>, std::string_view) {
        if (!changing) {
            Look(Get<T>(source, name));
        } else if (OneIn(50)) {
            // A char is expected to suit no property, so this write has to be refused.
            EXPECT_THROW(Set(source, name, 'x'), Binding::Error);
        } else if constexpr (std::is_same_v<T, Any>) {
            WriteBoxed(source, name);
        } else {
            Set(source, name, Make<T>());
        }
    });
    EXPECT_TRUE(known);
}

void Walker::Gesture(NvxHarness::MarkerControl canvas) {
    using Framework::Modifier;
    ++steps_;
    const auto place = [&]() -> NvxMath::Vector {
        if (OneIn(8)) return {Double(), Double()};
        // x runs from -0.1 to 1.1 in hundredths: a draw of 0 gives -0.1 and 120 gives 1.1.
        return {Below(121) / 100.0 - 0.1, OneOf({0.1, 0.5, 0.8, 1.7, Below(100) / 100.0})};
    };
    NvxMath::Vector start = place();
    if (OneIn(3)) start.x = OneOf({0.0, 0.25, 0.5, 1.0});
    // A marker picked here replaces the start chosen above, so half the gestures on a filled
    // canvas begin exactly on a marker.
    if (const Framework::Markers markers = canvas.GetMarkers(); !markers.empty() && OneIn(2)) {
        const Framework::Marker& marker = markers[Below(markers.size())];
        start = {marker.x, marker.y};
    }
    canvas.Press(start, OneOf({Modifier::LeftButton, Modifier::LeftButton, Modifier::DoubleClick, Modifier::RightButton,
                               Modifier{3}}));
    for (std::size_t drags = Below(3); drags > 0; --drags) canvas.Drag(place());
    // One gesture in ten leaves out the release, so the next one presses again without it.
    if (!OneIn(10)) canvas.Release();
}
