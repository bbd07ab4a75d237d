/*
 * Links a control's "url" attribute to the download manager. SetUrl works out a cache file and
 * leaves a wish there, and the picture becomes the background when the file exists.
 */
#include "controls/UrlExUI.h"

#include "base/Crypto.h"
#include "base/Files.h"
#include "base/OutsideInput.h"
#include "controls/DownloadImgManager.h"

// "path" and "file" are only stored; setting "url" is what reads them, which is why they must come
// first.
bool UrlImage::SetAttribute(std::string_view name, std::string_view value) {
    if (name == "url")
        SetUrl(std::string(value));
    else if (name == "path" || name == "file")
        m_control.AddCustomAttribute(name, value);
    else
        return false;
    return true;
}

void UrlImage::SetUrl(const std::string& url) {
    // Ends the token of the former wish, so its picture cannot replace a newer one.
    m_wish.Renew();
    m_control.AddCustomAttribute("url", url);
    if (!base::IsWebUrl(url))
        return;
    const std::string file = CacheFile(url);
    if (file.empty())
        return;
    DownloadImgManager::instance().AddImageTask(url, file, m_wish.Token(),
                                                [this](const std::string& picture) { m_control.SetBkImage(picture); });
}

std::string UrlImage::CacheFile(const std::string& url) const {
    std::string folder = DownloadImgManager::instance().GetImageDirPath();
    if (folder.empty())
        return {};
    // "file" wins over "path" and is used exactly as given.
    if (std::string file = m_control.GetCustomAttribute("file"); !file.empty())
        return file;
    if (const std::string path = m_control.GetCustomAttribute("path"); !path.empty()) {
        folder += base::SafeFileName(path) + '\\';
        base::EnsureFolder(folder);
    }
    // The hash gives an address the same file name each time, so a later run finds the picture.
    return folder + util::algorithm::CalcStringMD5(url);
}
