// SPDX-License-Identifier: GPL-3.0-or-later
// photos/LazyCodecs.cpp built to load a libheif that is not there: every
// call answers as a library that reads nothing, and nothing crashes.
#include <gtest/gtest.h>
#include <libheif/heif.h>

#include "photos/LazyCodecs.h"

namespace {

// The calls run in the order a real decode makes them, each handed what the one before left
// behind, so a failure early on must not turn into a crash in a later call.
TEST(MissingHeif, EveryCallAnswersNothingRead) {
    EXPECT_FALSE(zt::photos::HeifLoaded());
    EXPECT_EQ(heif_have_decoder_for_format(heif_compression_HEVC), 0);
    heif_context* context = heif_context_alloc();
    EXPECT_EQ(context, nullptr);
    // The literal is split because f is a hex digit: written as one string, \x18f would be read as
    // a single escape.
    const char bytes[] =
        "\0\0\0\x18"
        "ftypheic";
    const heif_error read = heif_context_read_from_memory_without_copy(context, bytes, sizeof bytes, nullptr);
    EXPECT_NE(read.code, heif_error_Ok);
    EXPECT_STREQ(read.message, "libheif cannot be loaded");
    heif_image_handle* handle = nullptr;
    EXPECT_NE(heif_context_get_primary_image_handle(context, &handle).code, heif_error_Ok);
    // The handle began as null and the call that should fill it has failed, yet asking its size
    // must still give an answer.
    EXPECT_EQ(heif_image_handle_get_width(handle), 0);
    EXPECT_EQ(heif_image_handle_get_raw_color_profile_size(handle), 0u);
    heif_image* image = nullptr;
    EXPECT_NE(heif_decode_image(handle, &image, heif_colorspace_RGB, heif_chroma_interleaved_RGBA, nullptr).code,
              heif_error_Ok);
    int stride = 0;
    EXPECT_EQ(heif_image_get_plane_readonly(image, heif_channel_interleaved, &stride), nullptr);
    EXPECT_EQ(heif_image_get_width(image, heif_channel_interleaved), -1);
    // A caller cleans up the same way after a failed decode, so releasing what was never made has
    // to be harmless.
    heif_image_release(image);
    heif_image_handle_release(handle);
    heif_context_free(context);
}

}  // namespace
