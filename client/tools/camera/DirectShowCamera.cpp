// The PC's cameras through a DirectShow graph: source, sample grabber, null renderer. The grabber hands each frame to
// a callback on DirectShow's streaming thread, which keeps the newest one for the capture thread.
#include "base/Encoding.h"
#include "base/Guarded.h"
#include "base/Log.h"
#include "base/Owned.h"
#include "base/ScopeExit.h"
#include "camera/CameraSource.h"

#include <dshow.h>
#include <qedit.h>
#include <wrl/client.h>

#include <condition_variable>

namespace camera {
namespace {

using Microsoft::WRL::ComPtr;

// Not in the compiler's headers.
constexpr GUID kSampleGrabber = {0xC1F400A0, 0x3F08, 0x11D3, {0x9F, 0x0B, 0x00, 0x60, 0x08, 0x03, 0x9E, 0x37}};
constexpr GUID kNullRenderer = {0xC1F400A4, 0x3F08, 0x11D3, {0x9F, 0x0B, 0x00, 0x60, 0x08, 0x03, 0x9E, 0x37}};
constexpr int kStreamCapsSize = sizeof(VIDEO_STREAM_CONFIG_CAPS);
constexpr long kCallBuffer = 1;

void FreeMediaType(AM_MEDIA_TYPE* type) {
    if (!type)
        return;
    CoTaskMemFree(type->pbFormat);
    if (type->pUnk)
        type->pUnk->Release();
    CoTaskMemFree(type);
}

using OwnedMediaType = base::Owned<AM_MEDIA_TYPE, FreeMediaType>;

// The video input monikers in their order; empty when there are none.
std::vector<ComPtr<IMoniker>> VideoInputs() {
    ComPtr<ICreateDevEnum> devices;
    ComPtr<IEnumMoniker> monikers;
    if (FAILED(CoCreateInstance(CLSID_SystemDeviceEnum, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&devices))) ||
        devices->CreateClassEnumerator(CLSID_VideoInputDeviceCategory, &monikers, 0) != S_OK)
        return {};
    std::vector<ComPtr<IMoniker>> all;
    for (ComPtr<IMoniker> moniker; monikers->Next(1, &moniker, nullptr) == S_OK; moniker.Reset())
        all.push_back(moniker);
    return all;
}

std::optional<std::string> FriendlyName(IMoniker& moniker) {
    ComPtr<IPropertyBag> properties;
    if (FAILED(moniker.BindToStorage(nullptr, nullptr, IID_PPV_ARGS(&properties))))
        return std::nullopt;
    VARIANT name;
    VariantInit(&name);
    const base::ScopeExit clear([&] { VariantClear(&name); });
    if (FAILED(properties->Read(L"FriendlyName", &name, nullptr)) || name.vt != VT_BSTR)
        return std::nullopt;
    return W2U(name.bstrVal);
}

std::optional<std::string> DisplayName(IMoniker& moniker) {
    LPOLESTR name = nullptr;
    if (FAILED(moniker.GetDisplayName(nullptr, nullptr, &name)) || !name)
        return std::nullopt;
    const base::ScopeExit free([&] { CoTaskMemFree(name); });
    return W2U(name);
}

// Keeps the newest frame that the grabber delivers. Lives as long as its graph; COM does not own it.
class NewestFrame : public ISampleGrabberCB {
public:
    explicit NewestFrame(CaptureSize size) : m_size(size) {}

    STDMETHODIMP QueryInterface(REFIID id, void** object) override {
        if (id != IID_IUnknown && id != IID_ISampleGrabberCB) {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        *object = static_cast<ISampleGrabberCB*>(this);
        return S_OK;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return 2; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }
    STDMETHODIMP SampleCB(double, IMediaSample*) override { return E_NOTIMPL; }
    STDMETHODIMP BufferCB(double, BYTE* buffer, long length) override {
        if (!buffer || length <= 0)
            return S_OK;
        {
            auto newest = m_newest.Lock();
            *newest = RgbFrame{m_size.width, m_size.height, {buffer, buffer + length}};
        }
        m_arrived.notify_all();
        return S_OK;
    }

    std::optional<RgbFrame> Take(std::stop_token stop, std::chrono::milliseconds limit) {
        auto newest = m_newest.Lock();
        if (!m_arrived.wait_for(newest.Lock(), stop, limit, [&] { return newest->has_value(); }))
            return std::nullopt;
        return std::exchange(*newest, std::nullopt);
    }

    void SetSize(CaptureSize size) { m_size = size; }

private:
    CaptureSize m_size;
    base::Guarded<std::optional<RgbFrame>> m_newest;
    std::condition_variable_any m_arrived;
};

class DirectShowSource : public FrameSource {
public:
    ~DirectShowSource() override {
        if (m_control)
            m_control->Stop();
        if (m_grabber)
            m_grabber->SetCallback(nullptr, kCallBuffer);
    }

    // False, with the graph left for the destructor, at the first step that fails.
    bool Build(IMoniker& device, CaptureSize wanted) {
        if (!MakeFilters(device) || !SetFormat(wanted))
            return false;
        if (FAILED(m_builder->RenderStream(&PIN_CATEGORY_CAPTURE, &MEDIATYPE_Video, m_source.Get(),
                                           m_grabberFilter.Get(), m_renderer.Get())))
            return false;
        AM_MEDIA_TYPE connected{};
        if (FAILED(m_grabber->GetConnectedMediaType(&connected)))
            return false;
        const base::ScopeExit free([&] {
            CoTaskMemFree(connected.pbFormat);
            if (connected.pUnk)
                connected.pUnk->Release();
        });
        if (connected.formattype != FORMAT_VideoInfo || connected.cbFormat < sizeof(VIDEOINFOHEADER))
            return false;
        const BITMAPINFOHEADER& bitmap = reinterpret_cast<const VIDEOINFOHEADER*>(connected.pbFormat)->bmiHeader;
        m_size = {static_cast<int>(bitmap.biWidth), static_cast<int>(std::abs(bitmap.biHeight))};
        m_frames.SetSize(m_size);
        return SUCCEEDED(m_grabber->SetBufferSamples(FALSE)) && SUCCEEDED(m_grabber->SetOneShot(FALSE)) &&
               SUCCEEDED(m_grabber->SetCallback(&m_frames, kCallBuffer)) && SUCCEEDED(m_control->Run());
    }

    CaptureSize Size() const override { return m_size; }
    std::optional<RgbFrame> WaitFrame(std::stop_token stop, std::chrono::milliseconds limit) override {
        return m_frames.Take(std::move(stop), limit);
    }

private:
    bool MakeFilters(IMoniker& device) {
        const auto make = [](const GUID& id, auto& object) {
            return SUCCEEDED(CoCreateInstance(id, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&object)));
        };
        if (!make(CLSID_FilterGraph, m_graph) || FAILED(m_graph.As(&m_control)) ||
            !make(CLSID_CaptureGraphBuilder2, m_builder) || FAILED(m_builder->SetFiltergraph(m_graph.Get()))) {
            TS_LOG_ERROR("创建IGraphBuilder和ICaptureGraphBuilder2接口失败");
            return false;
        }
        if (!make(kNullRenderer, m_renderer) || FAILED(m_graph->AddFilter(m_renderer.Get(), L"NullRenderer")))
            return false;
        if (!make(kSampleGrabber, m_grabberFilter) || FAILED(m_grabberFilter.As(&m_grabber)))
            return false;
        AM_MEDIA_TYPE type{};
        type.majortype = MEDIATYPE_Video;
        type.subtype = MEDIASUBTYPE_RGB24;
        type.formattype = FORMAT_VideoInfo;
        if (FAILED(m_grabber->SetMediaType(&type)) || FAILED(m_graph->AddFilter(m_grabberFilter.Get(), L"Grabber")))
            return false;
        return SUCCEEDED(device.BindToObject(nullptr, nullptr, IID_PPV_ARGS(&m_source))) &&
               SUCCEEDED(m_graph->AddFilter(m_source.Get(), nullptr));
    }

    bool SetFormat(CaptureSize wanted) {
        ComPtr<IAMStreamConfig> config;
        if (FAILED(m_builder->FindInterface(&PIN_CATEGORY_CAPTURE, &MEDIATYPE_Video, m_source.Get(),
                                            IID_PPV_ARGS(&config))))
            return false;
        std::map<int, int> formats;
        int count = 0;
        int size = 0;
        if (SUCCEEDED(config->GetNumberOfCapabilities(&count, &size)) && size == kStreamCapsSize) {
            for (int i = 0; i < count; ++i) {
                VIDEO_STREAM_CONFIG_CAPS caps;
                AM_MEDIA_TYPE* format = nullptr;
                if (FAILED(config->GetStreamCaps(i, &format, reinterpret_cast<BYTE*>(&caps))))
                    continue;
                const OwnedMediaType owned(format);
                if (format->majortype == MEDIATYPE_Video && format->formattype == FORMAT_VideoInfo &&
                    format->pbFormat && format->cbFormat >= sizeof(VIDEOINFOHEADER)) {
                    const BITMAPINFOHEADER& bitmap =
                        reinterpret_cast<const VIDEOINFOHEADER*>(format->pbFormat)->bmiHeader;
                    TS_LOG_INFO("size:%ld  %ld", bitmap.biWidth, bitmap.biHeight);
                    formats.try_emplace(bitmap.biWidth, std::abs(bitmap.biHeight));
                }
            }
        }
        const CaptureSize chosen = ChooseCaptureSize(formats, wanted.width, wanted.height);

        AM_MEDIA_TYPE* current = nullptr;
        if (FAILED(config->GetFormat(&current)) || !current)
            return false;
        const OwnedMediaType owned(current);
        if (current->formattype == FORMAT_VideoInfo && current->cbFormat >= sizeof(VIDEOINFOHEADER)) {
            BITMAPINFOHEADER& bitmap = reinterpret_cast<VIDEOINFOHEADER*>(current->pbFormat)->bmiHeader;
            bitmap.biWidth = chosen.width;
            bitmap.biHeight = chosen.height;
            return SUCCEEDED(config->SetFormat(current));
        }
        return true;
    }

    // First, so that it outlives the graph that calls it.
    NewestFrame m_frames{{}};
    CaptureSize m_size;
    ComPtr<IGraphBuilder> m_graph;
    ComPtr<IMediaControl> m_control;
    ComPtr<ICaptureGraphBuilder2> m_builder;
    ComPtr<IBaseFilter> m_renderer;
    ComPtr<IBaseFilter> m_grabberFilter;
    ComPtr<ISampleGrabber> m_grabber;
    ComPtr<IBaseFilter> m_source;
};

class SystemCameraDriver : public CameraDriver {
public:
    std::vector<CameraDevice> List() override {
        std::vector<CameraDevice> cameras;
        const std::vector<ComPtr<IMoniker>> inputs = VideoInputs();
        for (int index = 0; index < std::ssize(inputs); ++index) {
            const auto display = DisplayName(*inputs[index].Get());
            const auto name = FriendlyName(*inputs[index].Get());
            if (display && name)
                cameras.push_back({CameraIdOf(*display), *name, index});
        }
        return cameras;
    }

    std::unique_ptr<FrameSource> Open(int index, CaptureSize wanted) override {
        const std::vector<ComPtr<IMoniker>> inputs = VideoInputs();
        if (index < 0 || index >= std::ssize(inputs) || !FriendlyName(*inputs[index].Get()))
            return nullptr;
        auto source = std::make_unique<DirectShowSource>();
        if (!source->Build(*inputs[index].Get(), wanted))
            return nullptr;
        return source;
    }
};

} // namespace

std::unique_ptr<CameraDriver> MakeSystemCameraDriver() {
    return std::make_unique<SystemCameraDriver>();
}

} // namespace camera
