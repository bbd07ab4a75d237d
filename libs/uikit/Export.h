// Marks what the window kit's DLL offers to the programs.
#pragma once

#if !defined(_WIN32)
#define UIKIT_API
#elif defined(uikit_EXPORTS)
#define UIKIT_API __declspec(dllexport)
#else
#define UIKIT_API __declspec(dllimport)
#endif
