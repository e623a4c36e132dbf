#include "packagecheck_p.h"

#include <QFile>
#include <QResource>
#include <QtEndian>

#include <vector>

namespace ZrPrivate::Package {

namespace {

// The package format as the toolkit's resource compiler writes it.
enum NodeFlag : quint16 {
    Compressed = 0x01,
    Directory = 0x02,
    CompressedZstd = 0x04,
};
constexpr quint16 knownNodeFlags = Compressed | Directory | CompressedZstd;
constexpr quint32 knownPackageFlags = Compressed | CompressedZstd;
constexpr qint64 headerSize = 20; // magic, version, tree, data and names offsets
constexpr qint64 nodeNameOffset = 0;
constexpr qint64 nodeFlags = 4;
constexpr qint64 nodeChildCount = 6; // directories
constexpr qint64 nodeFirstChild = 10; // directories
constexpr qint64 nodeDataOffset = 10; // files
constexpr qint64 nameHeaderSize = 6; // length in UTF-16 units, hash
// zlib expands a stream by at most about 1032 times, zstd by at most about 32768
// times (a run-length block of 128 KiB takes four bytes); with room to spare.
constexpr qint64 zlibMaximumRatio = 1032;
constexpr qint64 zstdMaximumRatio = 65536;
constexpr quint32 zstdMagic = 0xFD2FB528;

class Reader
{
public:
    explicit Reader(QByteArrayView bytes)
        : m_bytes(bytes)
    { }

    qint64 size() const { return m_bytes.size(); }
    bool contains(qint64 offset, qint64 length) const
    {
        return offset >= 0 && length >= 0 && offset <= size() && length <= size() - offset;
    }
    quint16 u16(qint64 offset) const { return qFromBigEndian<quint16>(m_bytes.data() + offset); }
    quint32 u32(qint64 offset) const { return qFromBigEndian<quint32>(m_bytes.data() + offset); }

private:
    QByteArrayView m_bytes;
};

// Whether the name at offset lies inside the file and names one entry: not empty, not
// "." or "..", no "/". Paths are built from the names and cleaned: any of those would
// make a folder its own child or its parent's, and a walk of it would never end.
bool hasPlainName(const Reader &r, qint64 name)
{
    if (!r.contains(name, nameHeaderSize))
        return false;
    const qint64 length = r.u16(name);
    const qint64 text = name + nameHeaderSize;
    if (length == 0 || !r.contains(text, 2 * length))
        return false;
    bool dotsOnly = length <= 2;
    for (qint64 i = 0; i < length; ++i) {
        const quint16 c = r.u16(text + 2 * i);
        if (c == u'/')
            return false;
        dotsOnly = dotsOnly && c == u'.';
    }
    return !dotsOnly;
}

// Whether the content size a zstd frame header claims, if any, is one its length can
// give. The toolkit allocates what the header claims before decompressing; a frame
// without a size, or that is no frame at all, makes it give up cleanly.
bool zstdSizeIsPlausible(QByteArrayView frame)
{
    if (frame.size() < 5 || qFromLittleEndian<quint32>(frame.data()) != zstdMagic)
        return true;
    const auto descriptor = quint8(frame.at(4));
    const int sizeFlag = descriptor >> 6;
    const bool singleSegment = descriptor & 0x20;
    static constexpr int dictionaryIdSizes[] = {0, 1, 2, 4};
    static constexpr int contentSizeSizes[] = {0, 2, 4, 8};
    const int contentSizeSize = sizeFlag == 0 && singleSegment ? 1 : contentSizeSizes[sizeFlag];
    if (contentSizeSize == 0)
        return true;
    const qint64 at = 5 + (singleSegment ? 0 : 1) + dictionaryIdSizes[descriptor & 0x03];
    if (frame.size() < at + contentSizeSize)
        return true; // a broken frame: decompression fails
    quint64 claimed = 0;
    for (int i = contentSizeSize - 1; i >= 0; --i)
        claimed = (claimed << 8) | quint8(frame.at(at + i));
    if (contentSizeSize == 2)
        claimed += 256;
    return claimed <= quint64(frame.size()) * zstdMaximumRatio + 1024 * 1024;
}

} // namespace

bool isWellFormed(QByteArrayView package)
{
    const Reader r(package);
    if (!r.contains(0, headerSize) || !package.startsWith("qres"))
        return false;
    const quint32 version = r.u32(4);
    if (version < 1 || version > 3)
        return false;
    // The offsets are signed in the toolkit's reader.
    const qint64 tree = qint32(r.u32(8));
    const qint64 data = qint32(r.u32(12));
    const qint64 names = qint32(r.u32(16));
    if (version >= 3 && (!r.contains(headerSize, 4) || (r.u32(headerSize) & ~knownPackageFlags)))
        return false;
    if (!r.contains(tree, 0) || !r.contains(data, 0) || !r.contains(names, 0))
        return false;

    const qint64 nodeSize = version >= 2 ? 22 : 14;
    const qint64 nodeCount = (r.size() - tree) / nodeSize;
    if (nodeCount < 1)
        return false;
    std::vector<bool> reached(size_t(nodeCount), false);
    std::vector<qint64> pending{0};
    reached[0] = true;
    // The toolkit takes the root for a folder, whatever its flags say.
    if (!(r.u16(tree + nodeFlags) & Directory))
        return false;
    while (!pending.empty()) {
        const qint64 index = pending.back();
        pending.pop_back();
        const qint64 node = tree + index * nodeSize;
        const quint16 flags = r.u16(node + nodeFlags);
        if (flags & ~knownNodeFlags)
            return false;
        // The root's name is never read.
        if (index != 0 && !hasPlainName(r, names + r.u32(node + nodeNameOffset)))
            return false;
        if (flags & Directory) {
            const qint64 count = r.u32(node + nodeChildCount);
            const qint64 first = r.u32(node + nodeFirstChild);
            if (count > nodeCount || first > nodeCount - count)
                return false;
            for (qint64 child = first; child < first + count; ++child) {
                if (reached[size_t(child)])
                    return false;
                reached[size_t(child)] = true;
                pending.push_back(child);
            }
        } else {
            const qint64 entry = data + r.u32(node + nodeDataOffset);
            if (!r.contains(entry, 4))
                return false;
            const qint64 length = r.u32(entry);
            if (!r.contains(entry + 4, length))
                return false;
            if ((flags & Compressed)
                && (length < 4 || r.u32(entry + 4) > (length - 4) * zlibMaximumRatio + 1024))
                return false;
            if ((flags & CompressedZstd) && !zstdSizeIsPlausible(package.sliced(entry + 4, length)))
                return false;
        }
    }
    return true;
}

bool isWellFormedFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Mapped where it can be: a skin package may hold megabytes of images.
    if (const uchar *mapped = file.map(0, file.size()))
        return isWellFormed(QByteArrayView(mapped, file.size()));
    return isWellFormed(file.readAll());
}

bool registerChecked(const QString &path, const QString &root)
{
    return isWellFormedFile(path) && QResource::registerResource(path, root);
}

} // namespace ZrPrivate::Package
