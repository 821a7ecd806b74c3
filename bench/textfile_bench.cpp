// Reading a generated 100 MB CR-LF text file line by line through TextFile.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <random>
#include <string>

#include "platform/host/textfile.h"

namespace {

// Times whole passes of TextFile over one random sample in /tmp, each from Assign to Close, and
// reports bytes per second and lines per pass. The sample is built before the timed loop, and an
// empty path tells the benchmark that no temporary file could be created.
constexpr size_t FileBytes = 100u * 1000 * 1000;

// Lines of 40 to 110 printable characters, made once and removed at exit.
class SampleFile {
public:
    SampleFile() {
        // A writable array, because mkstemp replaces the X's in place.
        char pattern[] = "/tmp/morvane-bench-XXXXXX";
        int fd = mkstemp(pattern);
        if (fd < 0) return;
        close(fd);
        path_ = pattern;
        std::mt19937 random(2024);
        std::string text;
        // The last line can overshoot FileBytes by at most 111 bytes (110 characters and CR-LF,
        // begun one byte short), so the text never reallocates.
        text.reserve(FileBytes + 128);
        while (text.size() < FileBytes) {
            size_t length = 40 + random() % 71;
            // Codes 32 to 126, so no CR or LF falls inside a line.
            for (size_t i = 0; i < length; ++i) text += static_cast<char>(' ' + random() % 95);
            text += "\r\n";
        }
        std::ofstream(path_, std::ios::binary) << text;
        bytes_ = text.size();
    }
    ~SampleFile() {
        if (!path_.empty()) std::remove(path_.c_str());
    }
    const std::string& Path() const { return path_; }
    std::string DosName() const {
        std::string name = path_;
        for (char& c : name)
            if (c == '/') c = '\\';
        return name;
    }
    size_t Bytes() const { return bytes_; }

private:
    std::string path_;
    size_t bytes_ = 0;
};

void BM_ReadLines(benchmark::State& state) {
    // Static, so repeated calls of this function share one sample.
    static SampleFile sample;
    if (sample.Path().empty()) {
        state.SkipWithError("cannot write the sample file");
        return;
    }
    morvane::TextFile file;
    size_t lines = 0;
    size_t characters = 0;
    for (auto _ : state) {
        file.Assign(sample.DosName());
        file.Reset();
        // Restarted each pass, while characters runs on across passes just to keep the reads from
        // being optimized away.
        lines = 0;
        while (!file.Eof()) {
            characters += file.NextLine().size();
            ++lines;
        }
        file.Close();
        if (file.TakeResult() != morvane::IOResult::Ok) state.SkipWithError("read failed");
        benchmark::DoNotOptimize(characters);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * sample.Bytes()));
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_ReadLines)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
