/*
 * Checks file streams against real files in the temporary storage folder, in three parts: the
 * binary layout of written values, the effect of each open mode on existing content and position,
 * and the errors for misuse. Values are written through one stream and read back through another
 * or through a byte array, so the two readers are held to the same format. The checks build on
 * each other within a test, because position and file content carry over from one step to the
 * next.
 */
#include "FilesFixture.h"

#include "base/ByteArray.h"
#include "base/Error.h"
#include "platform/files/File.h"
#include "platform/files/FileMode.h"
#include "platform/files/FileStream.h"

#include <sys/stat.h>

#include <functional>

using base::ByteArray;
using platform::File;
using platform::FileMode;
using platform::FileStream;

TEST_F(FilesTest, StreamRoundTripInStorageInBothByteOrders)
{
    const File f = File::applicationStorageDirectory().resolvePath("quillframe/new/data.bin");
    for (auto endian : {"bigEndian", "littleEndian"}) {
        SCOPED_TRACE(endian);
        {
            FileStream out;
            out.open(f, FileMode::WRITE); // creates the missing folders
            out.setEndian(endian);
            out.writeInt(-2);
            // The top bit is set, so a reader that treated the value as signed would return a
            // negative number.
            out.writeUnsignedInt(0xDEADBEEF);
            out.writeShort(0x1234);
            out.writeByte(-1);
            out.writeBoolean(true);
            // 1.5 and -0.25 are exact in binary, which allows the plain equality checks when they
            // are read back.
            out.writeFloat(1.5);
            out.writeDouble(-0.25);
            // Each of the two characters takes three bytes in UTF-8, and a two-byte length goes in
            // front, which makes eight bytes.
            out.writeUTF("忍者");
            ByteArray bytes("xyz");
            // Starting at offset 1 without a length writes the rest of the array, "yz".
            out.writeBytes(bytes, 1);
            out.writeMultiByte("end", "utf-8");
            // The terms follow the writes above in order and add up to 37.
            EXPECT_EQ(out.position(), 4 + 4 + 2 + 1 + 1 + 4 + 8 + 8 + 2 + 3u);
        }
        EXPECT_EQ(f.size(), 37);

        // The byte array reads the same layout.
        FileStream in;
        in.open(f, FileMode::READ);
        ByteArray all;
        in.readBytes(all);
        EXPECT_EQ(all.length(), 37u);
        EXPECT_EQ(in.bytesAvailable(), 0u);
        all.setEndian(endian);
        EXPECT_EQ(all.readInt(), -2);

        in.setPosition(0);
        in.setEndian(endian);
        EXPECT_EQ(in.readInt(), -2);
        EXPECT_EQ(in.readUnsignedInt(), 0xDEADBEEFu);
        EXPECT_EQ(in.readShort(), 0x1234);
        EXPECT_EQ(in.readByte(), -1);
        EXPECT_TRUE(in.readBoolean());
        EXPECT_EQ(in.readFloat(), 1.5);
        EXPECT_EQ(in.readDouble(), -0.25);
        EXPECT_EQ(in.readUTF(), "忍者");
        EXPECT_EQ(in.readUTFBytes(2), "yz");
        EXPECT_EQ(in.bytesAvailable(), 3u);
        // Past the end: EOFError and the position stays.
        try {
            // An int needs four bytes, but only the three of "end" remain after position 34.
            in.readInt();
            FAIL();
        } catch (const base::EOFError& e) {
            EXPECT_EQ(e.errorID(), 2030);
        }
        EXPECT_EQ(in.position(), 34u);
        ByteArray dest("ab");
        // Four bytes are asked for and three are left; the failed read must leave the destination
        // as it was, not partly filled.
        EXPECT_THROW(in.readBytes(dest, 0, 4), base::EOFError);
        EXPECT_EQ(dest.view(), "ab");
        // Offset 1 keeps the "a", overwrites the "b" and grows the array to four bytes.
        in.readBytes(dest, 1, 3);
        EXPECT_EQ(dest.view(), "aend");
        EXPECT_EQ(dest.position(), 0u);
        // Growing the destination leaves its position, even one past the new end.
        in.setPosition(34);
        ByteArray far;
        far.setPosition(10);
        in.readBytes(far, 0, 3);
        EXPECT_EQ(far.view(), "end");
        EXPECT_EQ(far.position(), 10u);
    }
}

TEST_F(FilesTest, ModesCreateTruncateAppendAndUpdate)
{
    const File f = File::applicationStorageDirectory().resolvePath("modes.txt");
    FileStream s;
    s.open(f, FileMode::WRITE);
    s.writeUTFBytes("hello world");
    s.open(f, FileMode::WRITE); // reopening closes the first; "write" empties the file
    s.writeUTFBytes("abc");
    s.close();
    EXPECT_EQ(slurp(storagePath() / "modes.txt"), "abc");

    s.open(f, FileMode::APPEND);
    EXPECT_EQ(s.position(), 3u);
    // The file holds "abc", and the new text still lands after it.
    s.setPosition(0); // appending ignores the position
    s.writeUTFBytes("def");
    s.close();
    EXPECT_EQ(slurp(storagePath() / "modes.txt"), "abcdef");

    s.open(f, FileMode::UPDATE);
    EXPECT_EQ(s.bytesAvailable(), 6u);
    // Reads and writes share one position: "XY" replaces "cd" and moves it from 2 to 4, so the
    // next read returns "ef".
    s.setPosition(2);
    s.writeUTFBytes("XY");
    EXPECT_EQ(s.readUTFBytes(2), "ef");
    // The file is six bytes long here, so bytes 6 and 7 become the gap and the "!" is the ninth
    // byte.
    s.setPosition(8); // writing past the end leaves zeros in between
    s.writeByte('!');
    s.setPosition(0);
    EXPECT_EQ(s.readUTFBytes(9), "abXYef"); // the text stops at the first NUL
    s.close();
    // The explicit length of 9 keeps the embedded NULs, which would otherwise end the literal
    // after six characters.
    EXPECT_EQ(slurp(storagePath() / "modes.txt"), std::string("abXYef\0\0!", 9));

    // Update mode creates a missing file, where read mode below fails with 3003.
    s.open(File::applicationStorageDirectory().resolvePath("fresh.txt"), FileMode::UPDATE);
    EXPECT_EQ(s.bytesAvailable(), 0u);
    s.close();
    EXPECT_TRUE(File::applicationStorageDirectory().resolvePath("fresh.txt").exists());
}

TEST_F(FilesTest, StreamMisuseIsRefused)
{
    const File storage = File::applicationStorageDirectory();
    FileStream s;
    try {
        s.open(storage.resolvePath("missing.txt"), FileMode::READ);
        FAIL();
    } catch (const base::IOError& e) {
        EXPECT_EQ(e.errorID(), 3003);
        EXPECT_STREQ(e.what(), "Error #3003: File or directory does not exist.");
    }
    EXPECT_FALSE(storage.resolvePath("missing.txt").exists()); // reading creates nothing

    EXPECT_THROW(s.open(storage.resolvePath("x.txt"), "readwrite"), base::ArgumentError);
    EXPECT_THROW(s.open(File::applicationDirectory().resolvePath("quillframe"), FileMode::READ), base::IOError);
    // A named pipe is no file: refused at once, not waited on until someone writes.
    ASSERT_EQ(::mkfifo((storagePath() / "pipe").c_str(), 0600), 0);
    EXPECT_THROW(s.open(storage.resolvePath("pipe"), FileMode::READ), base::IOError);
    EXPECT_THROW(s.open(storage.resolvePath("pipe"), FileMode::WRITE), base::IOError);

    // Each entry uses a stream that was never opened and must fail with 2029; the position setter
    // and bytesAvailable count as uses too.
    const std::vector<std::pair<const char*, std::function<void(FileStream&)>>> uses = {
        {"readInt", [](FileStream& f) { f.readInt(); }},
        {"readUTFBytes", [](FileStream& f) { f.readUTFBytes(1); }},
        {"writeInt", [](FileStream& f) { f.writeInt(1); }},
        {"position", [](FileStream& f) { f.setPosition(1); }},
        {"bytesAvailable", [](FileStream& f) { (void)f.bytesAvailable(); }},
    };
    for (const auto& [name, use] : uses) {
        SCOPED_TRACE(name);
        FileStream closed;
        try {
            use(closed);
            FAIL();
        } catch (const base::IOError& e) {
            EXPECT_EQ(e.errorID(), 2029);
        }
    }

    FileStream writer;
    writer.open(storage.resolvePath("w.txt"), FileMode::WRITE);
    // An open stream used in the wrong direction gives a different error type than a closed one,
    // and bytesAvailable then answers 0 instead of throwing.
    EXPECT_THROW(writer.readByte(), base::IllegalOperationError);
    EXPECT_EQ(writer.bytesAvailable(), 0u);
    FileStream reader;
    reader.open(File::applicationDirectory().resolvePath("QZCONFIG.json"), FileMode::READ);
    EXPECT_THROW(reader.writeByte(1), base::IllegalOperationError);
    EXPECT_EQ(reader.readMultiByte(6, "utf-8"), "{\"cid\"");
    // The unknown character set must be rejected before a byte is consumed, so the position stays
    // at 6, just after the text read above.
    EXPECT_THROW(reader.readMultiByte(1, "no-such-set"), base::ArgumentError);
    EXPECT_EQ(reader.position(), 6u);
}
