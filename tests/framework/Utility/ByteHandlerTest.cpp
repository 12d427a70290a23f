/*
 * Copies structures to bytes and back through ByteHandler, and checks that bad input logs an error
 * and gives an empty or zeroed result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Runtime/Utility/ByteHandler.h"
#include "platform/engine/Log.h"

using Brasko::Utility::ByteHandler;

namespace {

struct Header {
    std::int32_t version = 0;
    float scale = 0.0f;
    std::uint8_t flags = 0;
};

class ByteHandlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The tests provoke errors on purpose, so the console is muted; TearDown switches it on
        // again for the tests that follow.
        Engine::Log::SetStderrEnabled(false);
        sink_ = Engine::Log::AddSink([this](Engine::LogLevel level, std::string_view) {
            if (level == Engine::LogLevel::Error)
                ++errors;
        });
    }
    void TearDown() override {
        // The sink's callback captures this fixture, so it is removed before the fixture goes
        // away.
        sink_.Reset();
        Engine::Log::SetStderrEnabled(true);
    }
    int errors = 0;

private:
    Engine::Subscription sink_;
};

} // namespace

TEST_F(ByteHandlerTest, StructuresRoundTripThroughTheirMemoryLayout) {
    const Header header{7, 1.5f, 0x81};
    const auto bytes = ByteHandler::StructToBytes(header);
    ASSERT_TRUE(bytes.has_value());
    // Padding counts too: the fields take 4 + 4 + 1 = 9 bytes, but with 4-byte alignment the
    // structure takes 12.
    EXPECT_EQ(bytes->size(), sizeof(Header));
    const Header back = ByteHandler::BytesToStruct<Header>(*bytes);
    EXPECT_EQ(back.version, 7);
    EXPECT_EQ(back.scale, 1.5f);
    EXPECT_EQ(back.flags, 0x81);

    // Extra bytes after the structure are ignored.
    std::vector<std::uint8_t> longer = *bytes;
    longer.push_back(0xFF);
    EXPECT_EQ(ByteHandler::BytesToStruct<Header>(longer).version, 7);
    EXPECT_EQ(errors, 0);
}

TEST_F(ByteHandlerTest, ErrorsAreLoggedAndGiveNone) {
    EXPECT_FALSE(ByteHandler::StructToBytes(static_cast<const Header*>(nullptr)).has_value());
    const std::vector<std::uint8_t> shortInput{1, 2, 3};
    const Header empty = ByteHandler::BytesToStruct<Header>(shortInput);
    EXPECT_EQ(empty.version, 0);
    EXPECT_EQ(empty.flags, 0);
    EXPECT_EQ(ByteHandler::BytesToStruct<std::int64_t>(std::span<const std::uint8_t>{}), 0);
    // One error each for the null pointer, the 3 bytes that are too few for a Header, and the
    // empty span.
    EXPECT_EQ(errors, 3);
}
