#pragma once

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>

#include <string>
#include <vector>
#endif

namespace tembarol {

/// Under the leak checker, keeps every library loaded so far (the GL driver among them) until the process ends. The
/// checker looks for pointers only in loaded libraries, so what a library still holds when SDL unloads it would look
/// leaked. Does nothing in other builds. Header-only, so that the benchmark's bare window can use it too.
inline void keepLibrariesLoaded() {
#if defined(__SANITIZE_ADDRESS__)
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void* found) {
            if (*library->dlpi_name) static_cast<std::vector<std::string>*>(found)->push_back(library->dlpi_name);
            return 0;
        },
        &names);
    for (const std::string& name : names) dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
#endif
}

}  // namespace tembarol
