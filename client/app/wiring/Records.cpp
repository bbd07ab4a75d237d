// The main window's small files.

#include "main/MainFeatures.h"
#include "records/MainRecords.h"
#include "wiring/Feature.h"

const app::Feature kRecords({.wire = [] {
    MainFeatures::instance().records = [](HWND) { return std::make_unique<MainRecords>(); };
}});
