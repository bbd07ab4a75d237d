// Marks what the play library's DLL exports.
#pragma once

#ifdef PLAYKIT_BUILDING_DLL
#define PLAYKIT_API __declspec(dllexport)
#else
#define PLAYKIT_API __declspec(dllimport)
#endif
