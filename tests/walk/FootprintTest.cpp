/*
 * Measures heap use around a fill docker with a fountain fill, once for what it holds at rest and
 * once for growth over long runs of edits and preview reads.
 */
#include <Sample/FillDocker.h>

#include "HeapInUse.h"
#include "HostTest.h"

namespace {

constexpr std::size_t kKiB = 1024;

using Footprint = HostTest;

TEST_F(Footprint, AnIdleEditorHoldsAtMostHalfAMegabyte) {
    const std::size_t before = HeapInUse();
    Sample::FillDocker docker;
    docker.document.Select({docker.document.Add({.type = HbxFillType::Fountain})});
    ASSERT_TRUE(docker.editor.IsProperty(L"FillAngle"));
    RecordProperty("bytes", static_cast<int>(HeapInUse() - before));
    EXPECT_GT(HeapInUse(), before);
    EXPECT_LE(HeapInUse() - before, 512 * kKiB);
}

TEST_F(Footprint, StaysFlatOverEditsAndPreviewReads) {
    Sample::FillDocker docker;
    Sample::FillEditor& editor = docker.editor;
    docker.document.Select({docker.document.Add({.type = HbxFillType::Fountain})});
    const Picture picture(16, 16);
    const auto work = [&](int edits) {
        for (int i = 0; i < edits; ++i) {
            // Runs from 0.5 to 358.5 and starts over, so successive angles differ and each write
            // is a real change.
            Set(editor, L"FillAngle", i % 359 + 0.5);
            const NvxStringT key = Get<WXmlNode>(editor, L"PrimaryFillItem").GetString(L"@icon");
            picture.Draw(Get<Framework::ImageList>(editor, L"HUDImageList")->GetItem(key));
            Get<NvxStringT>(editor, L"FountainFillPreviewImage");
            if (i % 50 != 0) continue;
            // Ends on Fountain, because the next pass sets FillAngle again.
            for (const wchar_t* type : {L"Hatch", L"Bitmap", L"Texture", L"FullColor", L"Fountain"})
                Set(editor, L"FillTypeStr", type);
        }
    };
    // Comes before the baseline, so memory that is taken once and then kept does not count as
    // growth.
    work(1000);
    const std::size_t warm = HeapInUse();
#ifdef __SANITIZE_ADDRESS__
    work(2'000);
#else
    work(100'000);
#endif
    RecordProperty("growth", static_cast<int>(HeapInUse() - warm));
    EXPECT_LE(HeapInUse(), warm + 32 * kKiB);
}

}  // namespace
