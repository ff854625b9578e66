#include <NvxHost/assets/AssetImages.h>

namespace AssetList {

AssetImageList::AssetImageList() : tasks_(std::make_shared<Tasks>()) {}

void AssetImageList::RunTasks() {
    for (const auto& task : std::exchange(*tasks_, Tasks())) task->Run();
}

void AssetListImage::Draw(const OQICDC& dc, const DrawParams& params) const {
    if (!SanitizeDrawParams(dc, params, kNeedsExtent | kNeedsCanvas)) return;
    std::unique_ptr<CImageData> task = CreateImageData(dc, params.rect, params.effect);
    if (params.metrics) task->metrics = *params.metrics;

    const auto tasks = tasks_.lock();
    if (!tasks) return task->Run();
    DrawImage(*task, MetricsOf(dc, params));
    tasks->push_back(std::move(task));
}

}  // namespace AssetList
