#include <fstream>
#include <sstream>

#include "engine/render/picture_decoder.h"
#include "engine_fixture.h"

namespace tembarol {
namespace {

/// Reads one picture through the decoder, and notes when it has it.
struct Reader : Behaviour {
    std::optional<Bitmap> picture;
    bool finished = false;

    Sequence read(std::string bytes) {
        co_await engine().service<PictureDecoder>().decode(std::move(bytes), picture);
        finished = true;
    }
};

class PictureDecoderTest : public EngineTest {
protected:
    /// A PNG of this size, as a download would bring it.
    std::string png(int width, int height) {
        const std::string path = (folder.path() / "made.png").string();
        Bitmap::blank(width, height).savePng(path);
        std::stringstream bytes;
        bytes << std::ifstream(path, std::ios::binary).rdbuf();
        return bytes.str();
    }

    Reader& reader(std::string bytes) {
        auto& made = scene.add("Reader").attach<Reader>();
        made.run(made.read(std::move(bytes)));
        return made;
    }

    PictureDecoder& decoder() { return engine.service<PictureDecoder>(); }
};

TEST_F(PictureDecoderTest, HandsThePictureOverWholeInALaterFrame) {
    std::string damaged = png(30, 20);
    damaged.replace(40, damaged.size() - 40, damaged.size() - 40, 'x');  // the header stays, the pixels go
    Reader& whole = reader(png(300, 200));
    Reader& garbage = reader("no picture at all");
    Reader& broken = reader(damaged);
    EXPECT_FALSE(whole.finished);
    decoder().finishQueued();
    EXPECT_FALSE(whole.finished);  // not before the next frame, on the main thread
    step();
    ASSERT_TRUE(whole.finished && whole.picture);
    EXPECT_EQ(whole.picture->width, 300);
    EXPECT_EQ(whole.picture->height, 200);
    EXPECT_EQ(whole.picture->rgba.size(), 300u * 200 * 4);
    for (const Reader* failed : {&garbage, &broken}) {
        EXPECT_TRUE(failed->finished);
        EXPECT_FALSE(failed->picture);
    }
}

// Readers whose objects go before their pictures are read get nothing; those that stay get theirs, and an engine
// closed with pictures still queued waits for none of them.
TEST_F(PictureDecoderTest, AReaderThatIsGoneGetsNothing) {
    const std::string large = png(1600, 1200);
    std::vector<Reader*> readers;
    for (int i = 0; i < 6; ++i) readers.push_back(&reader(large));
    for (int i = 0; i < 6; i += 2) readers[i]->object().destroy();
    step();
    decoder().finishQueued();
    step();
    for (int i = 1; i < 6; i += 2) {
        ASSERT_TRUE(readers[i]->picture);
        EXPECT_EQ(readers[i]->picture->width, 1600);
    }
    for (int i = 0; i < 4; ++i) reader(large);
}

}  // namespace
}  // namespace tembarol
