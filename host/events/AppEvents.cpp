/*
 * Connects the event records of listeners with the running host's one broadcaster.
 */
#include <NvxHost/events/AppEvents.h>

#include "core/Services.h"

IAppEventBroadcaster& IAppEventBroadcaster::GetInstance() { return NvxHost::Service<IAppEventBroadcaster>(); }

void AppEventListener::RegisterAppEventListeners() {
    // Must come before the loop, which walks the records.
    InitEventMap();
    for (const auto& record : records_) record->Register(IAppEventBroadcaster::GetInstance());
}

void AppEventListener::UnregisterAppEventListeners() {
    for (const auto& record : records_) record->Unregister(IAppEventBroadcaster::GetInstance());
}

AppEventListener::~AppEventListener() {
    // The qualified name fixes which version runs, as derived parts are already gone.
    if (unregisterWhenDestroyed_) AppEventListener::UnregisterAppEventListeners();
}
