#include "des_p.h"

#include <QtEndian>

namespace ZrPrivate {
namespace {

// The tables of the standard; bit numbers count from 1, the most significant bit.

constexpr quint8 permutedChoice1[56] = {
    57, 49, 41, 33, 25, 17, 9,  1,  58, 50, 42, 34, 26, 18, // C
    10, 2,  59, 51, 43, 35, 27, 19, 11, 3,  60, 52, 44, 36, //
    63, 55, 47, 39, 31, 23, 15, 7,  62, 54, 46, 38, 30, 22, // D
    14, 6,  61, 53, 45, 37, 29, 21, 13, 5,  28, 20, 12, 4, //
};

constexpr quint8 permutedChoice2[48] = {
    14, 17, 11, 24, 1,  5,  3,  28, 15, 6,  21, 10, 23, 19, 12, 4, //
    26, 8,  16, 7,  27, 20, 13, 2,  41, 52, 31, 37, 47, 55, 30, 40, //
    51, 45, 33, 48, 44, 49, 39, 56, 34, 53, 46, 42, 50, 36, 29, 32, //
};

constexpr quint8 leftShifts[16] = {1, 1, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 1};

constexpr quint8 permutationP[32] = {
    16, 7, 20, 21, 29, 12, 28, 17, 1,  15, 23, 26, 5,  18, 31, 10, //
    2,  8, 24, 14, 32, 27, 3,  9,  19, 13, 30, 6,  22, 11, 4,  25, //
};

// Rows of 16 entries, selected by the outer two bits of the six-bit input.
constexpr quint8 sBoxes[8][64] = {
    {14, 4,  13, 1, 2,  15, 11, 8,  3,  10, 6,  12, 5,  9,  0, 7, //
     0,  15, 7,  4, 14, 2,  13, 1,  10, 6,  12, 11, 9,  5,  3, 8, //
     4,  1,  14, 8, 13, 6,  2,  11, 15, 12, 9,  7,  3,  10, 5, 0, //
     15, 12, 8,  2, 4,  9,  1,  7,  5,  11, 3,  14, 10, 0,  6, 13},
    {15, 1,  8,  14, 6,  11, 3,  4,  9,  7, 2,  13, 12, 0, 5,  10, //
     3,  13, 4,  7,  15, 2,  8,  14, 12, 0, 1,  10, 6,  9, 11, 5, //
     0,  14, 7,  11, 10, 4,  13, 1,  5,  8, 12, 6,  9,  3, 2,  15, //
     13, 8,  10, 1,  3,  15, 4,  2,  11, 6, 7,  12, 0,  5, 14, 9},
    {10, 0,  9,  14, 6, 3,  15, 5,  1,  13, 12, 7,  11, 4,  2,  8, //
     13, 7,  0,  9,  3, 4,  6,  10, 2,  8,  5,  14, 12, 11, 15, 1, //
     13, 6,  4,  9,  8, 15, 3,  0,  11, 1,  2,  12, 5,  10, 14, 7, //
     1,  10, 13, 0,  6, 9,  8,  7,  4,  15, 14, 3,  11, 5,  2,  12},
    {7,  13, 14, 3, 0,  6,  9,  10, 1,  2, 8, 5,  11, 12, 4,  15, //
     13, 8,  11, 5, 6,  15, 0,  3,  4,  7, 2, 12, 1,  10, 14, 9, //
     10, 6,  9,  0, 12, 11, 7,  13, 15, 1, 3, 14, 5,  2,  8,  4, //
     3,  15, 0,  6, 10, 1,  13, 8,  9,  4, 5, 11, 12, 7,  2,  14},
    {2,  12, 4,  1,  7,  10, 11, 6,  8,  5,  3,  15, 13, 0, 14, 9, //
     14, 11, 2,  12, 4,  7,  13, 1,  5,  0,  15, 10, 3,  9, 8,  6, //
     4,  2,  1,  11, 10, 13, 7,  8,  15, 9,  12, 5,  6,  3, 0,  14, //
     11, 8,  12, 7,  1,  14, 2,  13, 6,  15, 0,  9,  10, 4, 5,  3},
    {12, 1,  10, 15, 9, 2,  6,  8,  0,  13, 3,  4,  14, 7,  5,  11, //
     10, 15, 4,  2,  7, 12, 9,  5,  6,  1,  13, 14, 0,  11, 3,  8, //
     9,  14, 15, 5,  2, 8,  12, 3,  7,  0,  4,  10, 1,  13, 11, 6, //
     4,  3,  2,  12, 9, 5,  15, 10, 11, 14, 1,  7,  6,  0,  8,  13},
    {4,  11, 2,  14, 15, 0, 8,  13, 3,  12, 9, 7,  5,  10, 6, 1, //
     13, 0,  11, 7,  4,  9, 1,  10, 14, 3,  5, 12, 2,  15, 8, 6, //
     1,  4,  11, 13, 12, 3, 7,  14, 10, 15, 6, 8,  0,  5,  9, 2, //
     6,  11, 13, 8,  1,  4, 10, 7,  9,  5,  0, 15, 14, 2,  3, 12},
    {13, 2,  8,  4, 6,  15, 11, 1,  10, 9,  3,  14, 5,  0,  12, 7, //
     1,  15, 13, 8, 10, 3,  7,  4,  12, 5,  6,  11, 0,  14, 9,  2, //
     7,  11, 4,  1, 9,  12, 14, 2,  0,  6,  10, 13, 15, 3,  5,  8, //
     2,  1,  14, 7, 4,  10, 8,  13, 15, 12, 9,  0,  3,  5,  6,  11},
};

constexpr bool sBoxRowsArePermutations()
{
    for (const auto &box : sBoxes) {
        for (int row = 0; row < 4; ++row) {
            unsigned seen = 0;
            for (int column = 0; column < 16; ++column)
                seen |= 1u << box[row * 16 + column];
            if (seen != 0xFFFF)
                return false;
        }
    }
    return true;
}
static_assert(sBoxRowsArePermutations(), "every S-box row holds each value 0 to 15 once");

constexpr quint32 rotateLeft(quint32 x, unsigned n)
{
    return (x << n) | (x >> (32 - n));
}

/*
 * Inside the rounds both halves are kept rotated left by five bits. In that form
 * the eight six-bit groups of the expansion E lie in the low six bits of each byte
 * of the half (groups 1, 7, 5, 3) and of the half rotated by four more bits
 * (groups 2, 8, 6, 4), so that E costs one rotation and two masks per round.
 */
constexpr unsigned halfRotation = 5;

// The groups of each byte of the two words, least significant byte first.
constexpr int groupOfByte[8] = {0, 6, 4, 2, 1, 7, 5, 3};

// S-box followed by P, for each six-bit input of each group, in the rotated form.
struct SpTables
{
    quint32 entry[8][64];
};

constexpr SpTables makeSpTables()
{
    SpTables tables{};
    for (int slot = 0; slot < 8; ++slot) {
        const int box = groupOfByte[slot];
        for (unsigned input = 0; input < 64; ++input) {
            const unsigned row = ((input >> 4) & 2) | (input & 1);
            const unsigned column = (input >> 1) & 0xF;
            const quint32 substituted = quint32(sBoxes[box][row * 16 + column]) << (28 - 4 * box);
            quint32 permuted = 0;
            for (int bit = 0; bit < 32; ++bit) {
                if ((substituted >> (32 - permutationP[bit])) & 1)
                    permuted |= 1u << (31 - bit);
            }
            tables.entry[slot][input] = rotateLeft(permuted, halfRotation);
        }
    }
    return tables;
}

constexpr SpTables sp = makeSpTables();

// One round's f(R, K) in the rotated form; the subkey holds the groups of both
// words (see the key schedule).
inline quint32 feistel(quint32 r, quint64 subkey)
{
    const quint32 a = r ^ quint32(subkey);
    const quint32 b = rotateLeft(r, 4) ^ quint32(subkey >> 32);
    return sp.entry[0][a & 0x3F] ^ sp.entry[1][(a >> 8) & 0x3F] ^ sp.entry[2][(a >> 16) & 0x3F]
        ^ sp.entry[3][(a >> 24) & 0x3F] ^ sp.entry[4][b & 0x3F] ^ sp.entry[5][(b >> 8) & 0x3F]
        ^ sp.entry[6][(b >> 16) & 0x3F] ^ sp.entry[7][(b >> 24) & 0x3F];
}

/*
 * IP and its inverse. With the block's bytes loaded least significant first
 * (byte j of the block at bits 8j..8j+7), IP is an 8 x 8 bit-matrix transpose
 * followed by a choice of bytes: bytes 6, 4, 2, 0 of the transpose make L and
 * bytes 7, 5, 3, 1 make R, in that order from the most significant.
 */
inline quint64 transpose(quint64 x)
{
    quint64 t = (x ^ (x >> 7)) & 0x00AA00AA00AA00AAull;
    x ^= t ^ (t << 7);
    t = (x ^ (x >> 14)) & 0x0000CCCC0000CCCCull;
    x ^= t ^ (t << 14);
    t = (x ^ (x >> 28)) & 0x00000000F0F0F0F0ull;
    x ^= t ^ (t << 28);
    return x;
}

inline quint32 gatherEvenBytes(quint64 x)
{
    x &= 0x00FF00FF00FF00FFull;
    x = (x | (x >> 8)) & 0x0000FFFF0000FFFFull;
    return quint32(x | (x >> 16));
}

inline quint64 spreadToEvenBytes(quint32 half)
{
    quint64 x = half;
    x = (x | (x << 16)) & 0x0000FFFF0000FFFFull;
    return (x | (x << 8)) & 0x00FF00FF00FF00FFull;
}

// Blocks interleaved per pass: their rounds are independent, so the processor
// overlaps the table look-ups of one with those of the others.
constexpr int lanes = 4;

template<int Count, bool Decipher>
inline void cryptLanes(const quint64 *subkeys, uchar *data)
{
    quint32 l[Count];
    quint32 r[Count];
    for (int i = 0; i < Count; ++i) {
        const quint64 t = transpose(qFromLittleEndian<quint64>(data + 8 * i));
        l[i] = rotateLeft(gatherEvenBytes(t), halfRotation);
        r[i] = rotateLeft(gatherEvenBytes(t >> 8), halfRotation);
    }
    for (int round = 0; round < 16; round += 2) {
        const quint64 k1 = subkeys[Decipher ? 15 - round : round];
        const quint64 k2 = subkeys[Decipher ? 14 - round : round + 1];
        for (int i = 0; i < Count; ++i)
            l[i] ^= feistel(r[i], k1);
        for (int i = 0; i < Count; ++i)
            r[i] ^= feistel(l[i], k2);
    }
    for (int i = 0; i < Count; ++i) {
        // The last round does not swap: the output is R16 L16.
        const quint32 left = rotateLeft(r[i], 32 - halfRotation);
        const quint32 right = rotateLeft(l[i], 32 - halfRotation);
        qToLittleEndian(transpose(spreadToEvenBytes(left) | (spreadToEvenBytes(right) << 8)), data + 8 * i);
    }
}

template<bool Decipher>
bool cryptBlocks(const quint64 *subkeys, uchar *data, qsizetype blockCount)
{
    if (!data || blockCount < 1)
        return false;
    qsizetype block = 0;
    for (; block + lanes <= blockCount; block += lanes)
        cryptLanes<lanes, Decipher>(subkeys, data + 8 * block);
    for (; block < blockCount; ++block)
        cryptLanes<1, Decipher>(subkeys, data + 8 * block);
    return true;
}

template<bool Decipher>
quint64 cryptBlock(const quint64 *subkeys, quint64 block)
{
    uchar bytes[8];
    qToBigEndian(block, bytes);
    cryptLanes<1, Decipher>(subkeys, bytes);
    return qFromBigEndian<quint64>(bytes);
}

} // namespace

Des::Des(const QByteArray &key)
{
    quint64 k = 0;
    for (int i = 0; i < 8; ++i)
        k = (k << 8) | (i < key.size() ? uchar(key.at(i)) : 0);

    auto bit = [](quint64 value, int width, int number) {
        return (value >> (width - number)) & 1;
    };
    quint32 c = 0;
    quint32 d = 0;
    for (int i = 0; i < 28; ++i) {
        c = (c << 1) | quint32(bit(k, 64, permutedChoice1[i]));
        d = (d << 1) | quint32(bit(k, 64, permutedChoice1[28 + i]));
    }

    constexpr quint32 mask28 = 0x0FFFFFFF;
    for (int round = 0; round < 16; ++round) {
        const int s = leftShifts[round];
        c = ((c << s) | (c >> (28 - s))) & mask28;
        d = ((d << s) | (d >> (28 - s))) & mask28;
        const quint64 cd = (quint64(c) << 28) | d;

        // The round's 48 bits as eight six-bit groups, one per byte, in the order in
        // which the round function reads them.
        quint64 subkey = 0;
        for (int slot = 0; slot < 8; ++slot) {
            const int group = groupOfByte[slot];
            quint64 bits = 0;
            for (int i = 0; i < 6; ++i)
                bits = (bits << 1) | bit(cd, 56, permutedChoice2[6 * group + i]);
            subkey |= bits << (8 * slot);
        }
        m_subkeys[round] = subkey;
    }
}

bool Des::encipher(uchar *data, qsizetype blockCount) const
{
    return cryptBlocks<false>(m_subkeys.data(), data, blockCount);
}

bool Des::decipher(uchar *data, qsizetype blockCount) const
{
    return cryptBlocks<true>(m_subkeys.data(), data, blockCount);
}

quint64 Des::encipherBlock(quint64 block) const
{
    return cryptBlock<false>(m_subkeys.data(), block);
}

quint64 Des::decipherBlock(quint64 block) const
{
    return cryptBlock<true>(m_subkeys.data(), block);
}

} // namespace ZrPrivate
