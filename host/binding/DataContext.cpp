#include <NvxHost/binding/DataContext.h>

#include <NvxHost/events/AppEvents.h>

#include <algorithm>

#include "core/Probes.h"

namespace {

constexpr std::wstring_view kListSeparators = L", ";

}  // namespace

DataContext::DataContext(ICmnUI_FrameWrkMgr& manager, NvxStringT name, const wchar_t* dataSources, IDataContext* parent)
    : manager_(manager), parent_(parent), name_(std::move(name)) {
    const std::wstring_view list = dataSources ? dataSources : L"";
    const IDataSourceRegistrar& registrar = IDataSourceRegistrar::GetInstance();
    for (std::size_t start = list.find_first_not_of(kListSeparators); start != std::wstring_view::npos;) {
        const std::size_t key = registrar.KeyAt(list.substr(start));
        const std::size_t end = key ? start + key : list.find_first_of(kListSeparators, start);
        CreateDataSource(list.substr(start, end - start));
        start = list.find_first_not_of(kListSeparators, end);
    }
}

DataContext::DataContext(IDataContext& parent, NvxStringT name, const wchar_t* dataSources)
    : DataContext(parent.GetFrameworkMgr(), std::move(name), dataSources, &parent) {}

DataContext::~DataContext() {
    while (!sources_.empty()) {
        IDataSource* source = sources_.back();
        sources_.pop_back();
        source->Destroy();
    }
}

IDataSource* DataContext::CreateDataSource(std::wstring_view keyOrName) {
    IDataSourceFactory* factory = IDataSourceRegistrar::GetInstance().FindFactory(keyOrName);
    IDataSource* source = factory ? AddDataSource(factory->CreateDataSource(this)) : nullptr;
    if (source) factory->OnDataSourceCreated();
    return source;
}

HWND DataContext::GetHostWindow() { return window_ || !parent_ ? window_ : parent_->GetHostWindow(); }

IDataSource* DataContext::AddDataSource(IDataSource* source) {
    if (!source) return nullptr;
    if (NvxHost::Fails("AddDataSource")) {
        source->Destroy();
        return nullptr;
    }
    sources_.push_back(source);
    if (auto* listener = dynamic_cast<AppEventListener*>(source)) listener->RegisterAppEventListeners();
    return source;
}

IDataSource* DataContext::GetDataSource(std::wstring_view name) {
    const auto found = std::find_if(sources_.rbegin(), sources_.rend(),
                                    [&](const IDataSource* source) { return source->GetDataSourceName() == name; });
    if (found != sources_.rend()) return *found;
    return parent_ ? parent_->GetDataSource(name) : nullptr;
}

void* DataContext::Lookup(const GUID& id) {
    if (const auto found = provided_.find(id); found != provided_.end()) return found->second;
    return parent_ ? parent_->GetDataSourceProvider()->Lookup(id) : nullptr;
}

IDataSourceRegistrar& IDataSourceRegistrar::GetInstance() {
    static IDataSourceRegistrar registrar;
    return registrar;
}

void IDataSourceRegistrar::Register(IDataSourceFactory& factory) {
    factories_.push_back(&factory);
    factory.OnRegistered();
}

void IDataSourceRegistrar::Unregister(IDataSourceFactory& factory) {
    if (std::erase(factories_, &factory)) factory.OnUnregistered();
}

std::size_t IDataSourceRegistrar::KeyAt(std::wstring_view text) const {
    std::size_t longest = 0;
    for (const IDataSourceFactory* factory : factories_) {
        const std::wstring_view key = factory->GetKey();
        if (key.size() <= longest || !text.starts_with(key)) continue;
        if (text.size() == key.size() || kListSeparators.find(text[key.size()]) != std::wstring_view::npos) {
            longest = key.size();
        }
    }
    return longest;
}

IDataSourceFactory* IDataSourceRegistrar::FindFactory(std::wstring_view keyOrName) const {
    const auto found = std::find_if(factories_.begin(), factories_.end(), [&](const IDataSourceFactory* factory) {
        return factory->GetKey() == keyOrName || factory->GetDataSourceName() == keyOrName;
    });
    return found == factories_.end() ? nullptr : *found;
}
