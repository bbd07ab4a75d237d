// The named mutexes by which the client, the installer and the updater see each other. UI thread.
#pragma once

bool IsInstallerRunning();
bool IsUpdaterRunning();

// Announces a running client until ReleaseClientMutex or the end of the process. False when another client did so
// first, which is no reason to stop.
bool CreateClientMutex();
// Lets the updater replace the program.
void ReleaseClientMutex();
