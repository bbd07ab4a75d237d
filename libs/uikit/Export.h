// Marks what the window kit's DLL offers to the programs.
#pragma once

#ifdef uikit_EXPORTS
#define UIKIT_API __declspec(dllexport)
#else
#define UIKIT_API __declspec(dllimport)
#endif
