// Remembers, for each account, which of the service's notices have been shown. UI thread.
#pragma once

bool IsMessageRead(int messageId);
// Once more than 500 have been marked, the older marks are forgotten.
void MarkMessageRead(int messageId);
