// Reads a reply's envelope and runs the parser that the request's builder chose. No network, no stores; any thread.
#pragma once

#include "service/OperationData.h"

namespace ParesAdapter {

// From the record's reply text, sets its code, message and notice and, on success, its typed result.
void Parse(OPERATION_DATA& record);

} // namespace ParesAdapter
