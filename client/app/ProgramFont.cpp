#include "app/ProgramFont.h"

#include "base/Encoding.h"
#include "base/Files.h"
#include "base/Log.h"
#include "base/Path.h"

#include <windows.h>

void AddProgramFont(const std::string& name) {
    const std::string stem = util::Path::GetProgramDir() + "html\\font\\" + name;
    TS_LOG_INFO("%s.ttf", stem.c_str());
    base::RemoveFile(stem + ".FOT");

    const std::wstring font = U2W(stem + ".ttf");
    if (!CreateScalableFontResourceW(0, U2W(stem + ".FOT").c_str(), font.c_str(), nullptr) ||
        (AddFontResourceW(font.c_str()) == 0 && GetLastError() != ERROR_FILE_EXISTS)) {
        const DWORD error = GetLastError();
        TS_LOG_ERROR("错误码为：%lu", error);
    }
}
