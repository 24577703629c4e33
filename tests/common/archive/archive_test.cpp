#include "common/archive/archive.h"

#include "support/failing_files.h"
#include "support/mutation.h"
#include "support/scratch.h"
#include "support/unpacked.h"

namespace vurevidi {
namespace {

using namespace std::string_literals;
using Entries = std::vector<ArchiveEntry>;
using test::failsWith;

/// Builds archives as other archivers write them: `rar5(entry(...), ...)` and `rar4(name, data)`.
const std::string foreignArchiver = R"(
import struct, sys, zlib
def vint(n): return bytes([n]) if n < 128 else bytes([n & 127 | 128]) + vint(n >> 7)
def block(*parts):
    body = b''.join(vint(p) if isinstance(p, int) else p for p in parts)
    body = vint(len(body)) + body
    return struct.pack('<I', zlib.crc32(body)) + body
def compress(data):
    # One block whose Huffman code gives each of the 256 literals eight bits.
    bits = '0001' + '0000' * 7 + '0001' + '0000' * 11 + '1' * 256 + '0' * 174 + ''.join(f'{b:08b}' for b in data)
    size = (len(bits) + 7) // 8
    flags = 0xC8 | (len(bits) - 1) % 8
    head = bytes([flags, 0x5A ^ flags ^ size & 255 ^ size >> 8]) + struct.pack('<H', size)
    return head + int(bits.ljust(size * 8, '0'), 2).to_bytes(size, 'big')
def entry(name, data=b'', packed=False, folder=False, link=0):
    body, name = compress(data) if packed else data, name.encode()
    extra = bytes([10, 5, link, 0, 6]) + b'target' if link else b''
    return block(2, 3 if link else 2, *([len(extra)] if link else []), len(body), 4 | folder, len(data),
                 0x10 if folder else 0x20, struct.pack('<I', zlib.crc32(data)), 3 << 7 if packed else 0, 0,
                 len(name), name, extra) + body
def save(content): open(sys.argv[1], 'wb').write(content)
def rar5(*entries): save(b'Rar!\x1a\x07\x01\x00' + block(1, 0, 0) + b''.join(entries) + block(5, 4, 0))
def rar4(name, data):
    def old(kind, flags, body):
        body = struct.pack('<BHH', kind, flags, len(body) + 7) + body
        return struct.pack('<H', zlib.crc32(body) & 0xFFFF) + body
    units = name.encode('utf-16-le')
    name = name.encode('ascii', 'replace') + b'\0\0' + b''.join(b'\xaa' + units[i:i + 8] for i in range(0, len(units), 8))
    head = struct.pack('<IIBIIBBHI', len(data), len(data), 2, zlib.crc32(data), 0x21, 29, 0x30, len(name), 0x20)
    save(b'Rar!\x1a\x07\x00' + old(0x73, 0, bytes(6)) + old(0x74, 0x8200, head + name) + data + old(0x7B, 0x4000, b''))
)";

class ArchiveTest : public testing::Test {
protected:
    void add(Entries entries, Files& files = disk()) {
        addToArchive(files, archive, std::move(entries), {Date::roc(114, 7, 31), 16, 30, 0},
                     folder / "scratch");
    }
    Entries unpack() { return test::unpacked(archive); }
    void buildForeign(const std::string& call) { test::python(foreignArchiver + call, {archive}); }

    test::ScratchFolder folder;
    const Path archive = folder / "reg_d1.rar";
};

TEST_F(ArchiveTest, BsdtarUnpacksWhatIsWritten) {
    const std::string large(300'000, '\xA5');
    add({{"d1\\a7.dbf", large}, {"d1/功能.fpt", "\0\x1A\r\n"s}, {"d1/empty.dbf", ""}});

    disk().makeFolder(folder / "out");
    test::outputOf("env", {"LC_ALL=C.UTF-8", "bsdtar", "-xf", archive, "-C", folder / "out"});
    const std::map<std::string, std::string> expected{
        {"d1/a7.dbf", large}, {"d1/功能.fpt", "\0\x1A\r\n"s}, {"d1/empty.dbf", ""}};
    EXPECT_EQ(test::filesBelow(folder / "out"), expected);
    EXPECT_EQ(test::python("import os, sys, time; print(time.localtime(os.stat(sys.argv[1]).st_mtime)[:5])",
                           {folder / "out/d1/a7.dbf"}),
              "(2025, 7, 31, 16, 30)\n");
    EXPECT_EQ(unpack(), (Entries{{"a7.dbf", large}, {"功能.fpt", "\0\x1A\r\n"s}, {"empty.dbf", ""}}));
}

TEST_F(ArchiveTest, AddingReplacesTheSameNameAndKeepsTheRest) {
    add({});
    EXPECT_FALSE(disk().exists(archive));
    add({{"D1/A7.DBF", "old"}, {"d1/a8.dbf", "kept"}});
    add({{"d1/a9.dbf", "added"}, {"d1/a7.dbf", "new"}});
    EXPECT_EQ(unpack(), (Entries{{"a7.dbf", "new"}, {"a8.dbf", "kept"}, {"a9.dbf", "added"}}));
}

TEST_F(ArchiveTest, CompressedAndOlderArchivesAreReadAndAddedTo) {
    for (const char* call : {"rar5(entry('old/功能.dbf', b'table' * 20, packed=True))",
                             "rar4('old\\\\功能.dbf', b'table' * 20)"}) {
        SCOPED_TRACE(call);
        buildForeign(call);
        add({{"old/b.dbf", "b"}});
        std::string table;
        for (int nth = 0; nth < 20; ++nth) table += "table";
        EXPECT_EQ(unpack(), (Entries{{"功能.dbf", table}, {"b.dbf", "b"}}));
    }
}

TEST_F(ArchiveTest, FilesComeOutOnlyUnderTheirBaseNamesAndLinksAreRefused) {
    buildForeign(R"(rar5(entry('../../a.dbf', b'a'), entry('/etc/b.dbf', b'b'), entry('..\\c.dbf', b'c'),
                         entry('C:d.dbf', b'd'), entry('x/..', b'e'), entry('folder', folder=True)))");
    EXPECT_EQ(unpack(), (Entries{{"a.dbf", "a"}, {"b.dbf", "b"}, {"c.dbf", "c"}, {"d.dbf", "d"}}));

    // A link would restore as nothing, which is not what was backed up.
    for (const char* link : {"rar5(entry('a.dbf', b'a'), entry('soft.dbf', link=1))",
                             "rar5(entry('hard.dbf', link=4), entry('a.dbf', b'a'))"}) {
        buildForeign(link);
        EXPECT_THAT([&] { unpack(); }, failsWith(".dbf」不是一般檔案，無法還原")) << link;
    }
}

TEST_F(ArchiveTest, OneOfASetOfVolumesIsRefusedAsSuch) {
    for (const char* call :
         {"save(b'Rar!\\x1a\\x07\\x01\\x00' + block(1, 0, 1) + entry('a.dbf', b'a') + block(5, 0, 0))",
          "save(b'Rar!\\x1a\\x07\\x01\\x00' + block(1, 0, 0) + entry('a.dbf', b'a') + block(5, 0, 1))"}) {
        buildForeign(call);
        EXPECT_THAT([&] { unpack(); }, failsWith("reg_d1.rar」：這是分割成數個檔案的壓縮檔，無法還原。"))
            << call;
        EXPECT_THAT([&] { add({{"b.dbf", "b"}}); }, failsWith("分割成數個檔案")) << call;
    }
}

TEST_F(ArchiveTest, AnArchiveCutShortAnywhereIsRefusedAndLeftAlone) {
    add({{"a.dbf", "first"}, {"b.dbf", "second"}});
    const std::string whole = disk().read(archive);
    for (std::size_t size = 0; size < whole.size(); ++size) {
        disk().write(archive, whole.substr(0, size));
        EXPECT_THAT([&] { unpack(); }, failsWith("reg_d1.rar")) << size;
        EXPECT_THAT([&] { add({{"c.dbf", "third"}}); }, failsWith("reg_d1.rar")) << size;
        EXPECT_EQ(disk().size(archive), size);
    }
}

TEST_F(ArchiveTest, AFailedWriteLeavesAWholeArchive) {
    for (int operation = 0;; ++operation) {
        add({{"a.dbf", "old"}});
        test::FailingFiles files;
        files.failAfter(operation, test::FailingFiles::Fault::CutOff);
        try {
            add({{"a.dbf", "new"}}, files);
            EXPECT_GT(operation, 0);
            break;
        } catch (const Error&) {
            EXPECT_THAT(unpack().at(0).bytes, testing::AnyOf("old", "new"));
        }
    }
}

TEST_F(ArchiveTest, DamageEndsInTheTrueFilesOrAnError) {
    for (const char* call :
         {"rar5(entry('a.dbf', b'stored' * 9), entry('b.dbf', b'packed' * 9, packed=True))",
          "rar4('a.dbf', b'stored' * 9)"}) {
        SCOPED_TRACE(call);
        buildForeign(call);
        const std::string whole = disk().read(archive);
        const Entries expected = unpack();
        int refused = 0;
        for (unsigned seed = 0; seed < 3000; ++seed) {
            disk().write(archive, test::mutated(whole, seed));
            try {
                ASSERT_EQ(unpack(), expected) << seed;
            } catch (const Error& error) {
                ASSERT_THAT(error.what(), testing::HasSubstr("reg_d1.rar"));
                ++refused;
            }
        }
        EXPECT_GT(refused, 2000);
    }
}

}  // namespace
}  // namespace vurevidi
