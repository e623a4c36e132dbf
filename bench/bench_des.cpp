// Deciphering a full-size (64 KiB) product.info: our DES against OpenSSL's DES-ECB
// on the same bytes in the same run. Prints the throughput ratio at the end.

#include "des_p.h"
#include "productfile_p.h"

#include <benchmark/benchmark.h>

#include <openssl/evp.h>
#include <openssl/provider.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>

using namespace ZrPrivate;

namespace {

constexpr int fileSize = int(ProductFile::maxEncodedSize);

// An encoded product description of the largest size readers use.
const QByteArray &encodedFile()
{
    // Built on the first call and kept for the process. Each benchmark asks for it before its
    // loop, so building and encoding stay out of the timing.
    static const QByteArray encoded = [] {
        QByteArray xml = QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Product>\n");
        // The margin of 64 leaves room for one more line and the closing tag. With four-digit
        // numbers a line has 51 bytes: the last one starts at fileSize - 65 at the latest and ends
        // at fileSize - 14, and the 11 bytes of the closing tag then reach fileSize - 3.
        for (int i = 0; xml.size() < fileSize - 64; ++i)
            xml += "  <Param name=\"parameter" + QByteArray::number(i) + "\" value=\"some value\"/>\n";
        xml += "</Product>\n";
        // Spaces after the root element are legal XML, so the text can be filled up to exactly
        // fileSize.
        xml += QByteArray(fileSize - xml.size(), ' ');
        return ProductFile::encode(xml);
    }();
    return encoded;
}

QByteArray desKey()
{
    return ProductFile::key().left(8);
}

void decipherOurs(benchmark::State &state)
{
    const QByteArray &encoded = encodedFile();
    const QByteArray key = desKey();
    QByteArray buffer(encoded.size(), '\0');
    for (auto _ : state) {
        // The decipherment works in place, so each pass must start from a fresh copy of the
        // ciphertext. This copy counts in our time.
        std::memcpy(buffer.data(), encoded.constData(), size_t(encoded.size()));
        // Constructed inside the loop so that setting up the key is timed, as EVP_DecryptInit_ex
        // is on the other side.
        const Des des(key);
        // The second argument counts blocks of 8 bytes, not bytes: 65536 bytes make 8192 blocks.
        des.decipher(reinterpret_cast<uchar *>(buffer.data()), buffer.size() / 8);
        benchmark::DoNotOptimize(buffer.data());
        benchmark::ClobberMemory();
    }
    // Yields the bytes_per_second counter that RecordingReporter looks for.
    state.SetBytesProcessed(state.iterations() * encoded.size());
}

struct CipherDeleter
{
    void operator()(EVP_CIPHER *c) const { EVP_CIPHER_free(c); }
    void operator()(EVP_CIPHER_CTX *c) const { EVP_CIPHER_CTX_free(c); }
};

void decipherOpenSsl(benchmark::State &state)
{
    // OpenSSL 3 keeps single DES in its legacy provider; loading one provider by
    // hand stops the default one from loading by itself.
    static OSSL_PROVIDER *legacy = OSSL_PROVIDER_load(nullptr, "legacy");
    static OSSL_PROVIDER *defaults = OSSL_PROVIDER_load(nullptr, "default");
    // Fetched once before the loop, so the lookup of the algorithm is not timed.
    std::unique_ptr<EVP_CIPHER, CipherDeleter> cipher(EVP_CIPHER_fetch(nullptr, "DES-ECB", nullptr));
    std::unique_ptr<EVP_CIPHER_CTX, CipherDeleter> context(EVP_CIPHER_CTX_new());
    if (!legacy || !defaults || !cipher || !context) {
        state.SkipWithError("OpenSSL's DES-ECB is not available (legacy provider missing?)");
        // SkipWithError only marks the run as failed; the function has to be left by hand.
        return;
    }

    const QByteArray &encoded = encodedFile();
    const QByteArray key = desKey();
    const auto *in = reinterpret_cast<const unsigned char *>(encoded.constData());
    // EVP_DecryptUpdate may need up to one block more than its input, hence the 8 spare bytes.
    QByteArray buffer(encoded.size() + 8, '\0');
    auto *out = reinterpret_cast<unsigned char *>(buffer.data());
    for (auto _ : state) {
        int written = 0;
        // Padding is switched off after the initialisation and before any data. With padding on,
        // the update would hold back the last block and report 65528 of 65536 bytes, failing the
        // check on `written`.
        if (!EVP_DecryptInit_ex(context.get(), cipher.get(), nullptr,
                                reinterpret_cast<const unsigned char *>(key.constData()), nullptr)
            || !EVP_CIPHER_CTX_set_padding(context.get(), 0)
            || !EVP_DecryptUpdate(context.get(), out, &written, in, int(encoded.size()))
            || written != encoded.size()) {
            state.SkipWithError("OpenSSL's decipherment failed");
            return;
        }
        benchmark::DoNotOptimize(out);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * encoded.size());
}

// The whole reading step of the library: decipherment plus conversion of the text.
void decodeProductFile(benchmark::State &state)
{
    const QByteArray &encoded = encodedFile();
    for (auto _ : state)
        benchmark::DoNotOptimize(ProductFile::decode(encoded));
    state.SetBytesProcessed(state.iterations() * encoded.size());
}

// main() finds the first two results by these exact names, so a renaming must be made in both
// places.
BENCHMARK(decipherOurs)->Name("DES decipher 64 KiB/ours");
BENCHMARK(decipherOpenSsl)->Name("DES decipher 64 KiB/OpenSSL");
BENCHMARK(decodeProductFile)->Name("ProductFile::decode 64 KiB");

// Passes everything to the usual reporter and keeps the throughput of each run.
class RecordingReporter : public benchmark::BenchmarkReporter
{
public:
    // Takes ownership of `display`.
    explicit RecordingReporter(benchmark::BenchmarkReporter *display)
        : m_display(display)
    { }
    bool ReportContext(const Context &context) override { return m_display->ReportContext(context); }
    void ReportRuns(const std::vector<Run> &runs) override
    {
        // A later value replaces an earlier one of the same name. With repetitions the mean comes
        // after the single runs and stays; other aggregates, such as the median, are passed over.
        for (const Run &run : runs) {
            const auto it = run.counters.find("bytes_per_second");
            if (!run.error_occurred && it != run.counters.end()
                && (run.run_type == Run::RT_Iteration || run.aggregate_name == "mean"))
                bytesPerSecond[run.run_name.function_name] = it->second.value;
        }
        m_display->ReportRuns(runs);
    }
    void Finalize() override { m_display->Finalize(); }

    std::map<std::string, double> bytesPerSecond;

private:
    std::unique_ptr<benchmark::BenchmarkReporter> m_display;
};

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // Created after Initialize(), since the default reporter depends on the parsed command-line
    // flags.
    RecordingReporter reporter(benchmark::CreateDefaultDisplayReporter());
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    // A benchmark that was filtered out or skipped has no entry, and then no ratio is printed.
    const auto ours = reporter.bytesPerSecond.find("DES decipher 64 KiB/ours");
    const auto openssl = reporter.bytesPerSecond.find("DES decipher 64 KiB/OpenSSL");
    if (ours != reporter.bytesPerSecond.end() && openssl != reporter.bytesPerSecond.end()
        && openssl->second > 0) {
        // A ratio above 1 means ours is faster: 50 MiB/s against 100 MiB/s prints 0.50.
        constexpr double mebibyte = 1024.0 * 1024.0;
        std::printf("DES throughput, ours / OpenSSL: %.2f (%.1f MiB/s / %.1f MiB/s)\n",
                    ours->second / openssl->second, ours->second / mebibyte, openssl->second / mebibyte);
    }
    return 0;
}
