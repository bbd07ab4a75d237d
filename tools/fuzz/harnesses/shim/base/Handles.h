// Stands in for the owning handle types, which the profile file's lock holds only as an opaque member.
#pragma once

namespace base {

struct UniqueHandle {
    void* handle = nullptr;
};

} // namespace base
