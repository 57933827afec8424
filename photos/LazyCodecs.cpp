// SPDX-License-Identifier: GPL-3.0-or-later
// libheif, loaded when a photo first needs it rather than with the program:
// with the four video codecs it brings it costs a start about 4 ms
// (bench/StartBench.cpp, PhotoLibrariesLoad), and the game shows its title
// long before anyone picks a photo. Each function the reader calls is
// defined here and goes on to the library's own; when the library cannot be
// loaded it answers as one that reads nothing would. (libtiff stays linked:
// Qt loads it with its TIFF reader at start anyway.)
#include <dlfcn.h>
#include <libheif/heif.h>

#include "photos/LazyCodecs.h"

namespace {

// An empty name would open the program itself, whose functions are these.
void* Open(const char* soname) { return *soname != '\0' ? dlopen(soname, RTLD_NOW | RTLD_LOCAL) : nullptr; }

void* Symbol(void* library, const char* name) { return library != nullptr ? dlsym(library, name) : nullptr; }

// The library's own function of that name, once; null when not there.
#define ZT_REAL(library, name) static const auto real = reinterpret_cast<decltype(&name)>(Symbol(library(), #name))

void* Heif() {
    static void* const library = Open(ZT_HEIF_SONAME);
    return library;
}

heif_error NoHeif() { return {heif_error_Unsupported_feature, heif_suberror_Unspecified, "libheif cannot be loaded"}; }

}  // namespace

namespace zt::photos {
bool HeifLoaded() { return Heif() != nullptr; }
}  // namespace zt::photos

extern "C" {

heif_context* heif_context_alloc() {
    ZT_REAL(Heif, heif_context_alloc);
    return real != nullptr ? real() : nullptr;
}

void heif_context_free(heif_context* context) {
    ZT_REAL(Heif, heif_context_free);
    if (real != nullptr && context != nullptr) real(context);
}

heif_error heif_context_read_from_memory_without_copy(heif_context* context, const void* memory, size_t size,
                                                      const heif_reading_options* options) {
    ZT_REAL(Heif, heif_context_read_from_memory_without_copy);
    return real != nullptr && context != nullptr ? real(context, memory, size, options) : NoHeif();
}

heif_error heif_context_get_primary_image_handle(heif_context* context, heif_image_handle** handle) {
    ZT_REAL(Heif, heif_context_get_primary_image_handle);
    return real != nullptr ? real(context, handle) : NoHeif();
}

void heif_image_handle_release(const heif_image_handle* handle) {
    ZT_REAL(Heif, heif_image_handle_release);
    if (real != nullptr && handle != nullptr) real(handle);
}

int heif_image_handle_get_width(const heif_image_handle* handle) {
    ZT_REAL(Heif, heif_image_handle_get_width);
    return real != nullptr ? real(handle) : 0;
}

int heif_image_handle_get_height(const heif_image_handle* handle) {
    ZT_REAL(Heif, heif_image_handle_get_height);
    return real != nullptr ? real(handle) : 0;
}

int heif_image_handle_get_ispe_width(const heif_image_handle* handle) {
    ZT_REAL(Heif, heif_image_handle_get_ispe_width);
    return real != nullptr ? real(handle) : 0;
}

int heif_image_handle_get_ispe_height(const heif_image_handle* handle) {
    ZT_REAL(Heif, heif_image_handle_get_ispe_height);
    return real != nullptr ? real(handle) : 0;
}

void heif_context_set_maximum_image_size_limit(heif_context* context, int maximumWidth) {
    ZT_REAL(Heif, heif_context_set_maximum_image_size_limit);
    if (real != nullptr && context != nullptr) real(context, maximumWidth);
}

size_t heif_image_handle_get_raw_color_profile_size(const heif_image_handle* handle) {
    ZT_REAL(Heif, heif_image_handle_get_raw_color_profile_size);
    return real != nullptr ? real(handle) : 0;
}

heif_error heif_image_handle_get_raw_color_profile(const heif_image_handle* handle, void* out) {
    ZT_REAL(Heif, heif_image_handle_get_raw_color_profile);
    return real != nullptr ? real(handle, out) : NoHeif();
}

heif_error heif_decode_image(const heif_image_handle* handle, heif_image** image, heif_colorspace colorspace,
                             heif_chroma chroma, const heif_decoding_options* options) {
    ZT_REAL(Heif, heif_decode_image);
    return real != nullptr ? real(handle, image, colorspace, chroma, options) : NoHeif();
}

void heif_image_release(const heif_image* image) {
    ZT_REAL(Heif, heif_image_release);
    if (real != nullptr && image != nullptr) real(image);
}

const uint8_t* heif_image_get_plane_readonly(const heif_image* image, heif_channel channel, int* stride) {
    ZT_REAL(Heif, heif_image_get_plane_readonly);
    return real != nullptr ? real(image, channel, stride) : nullptr;
}

int heif_image_get_width(const heif_image* image, heif_channel channel) {
    ZT_REAL(Heif, heif_image_get_width);
    return real != nullptr ? real(image, channel) : -1;
}

int heif_image_get_height(const heif_image* image, heif_channel channel) {
    ZT_REAL(Heif, heif_image_get_height);
    return real != nullptr ? real(image, channel) : -1;
}

int heif_have_decoder_for_format(heif_compression_format format) {
    ZT_REAL(Heif, heif_have_decoder_for_format);
    return real != nullptr ? real(format) : 0;
}

}  // extern "C"
