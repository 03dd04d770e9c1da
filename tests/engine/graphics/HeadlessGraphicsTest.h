#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/graphics/JexColor.h"
#include "platform/headless/HeadlessPlatform.h"

/// A test that owns a headless platform set as the current one, so textures are real and their
/// pixels can be read back.
class HeadlessGraphicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform = std::make_unique<Platform::HeadlessPlatform>();
        Platform::SetCurrent(platform.get());
    }
    void TearDown() override {
        Platform::SetCurrent(nullptr);
        platform.reset();
    }

    Platform::IGraphics& Graphics() { return platform->Graphics(); }

    /// Texture pixel (x, y) counted from the top, as it was last uploaded.
    Jexora::JexColor TexturePixel(Platform::TextureId texture, int x, int y) {
        Platform::TextureDesc desc = Graphics().DescribeTexture(texture);
        std::vector<std::uint8_t> bytes = Graphics().ReadTexture(texture);
        std::size_t i =
            (static_cast<std::size_t>(x) + static_cast<std::size_t>(desc.Width) * (desc.Height - 1 - y)) * 4;
        return {bytes.at(i), bytes.at(i + 1), bytes.at(i + 2), bytes.at(i + 3)};
    }

    std::unique_ptr<Platform::HeadlessPlatform> platform;
};
