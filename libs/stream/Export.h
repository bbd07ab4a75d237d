// Marks what the streaming layer's DLL exports.
#pragma once

#ifdef stream_EXPORTS
#define STREAM_API __declspec(dllexport)
#else
#define STREAM_API __declspec(dllimport)
#endif
