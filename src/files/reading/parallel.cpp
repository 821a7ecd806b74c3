#include "files/reading/parallel.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "core/editor.h"
#include "text/linestore.h"
#include "files/reading/storetext.h"
#include "platform/formats/textformat.h"
#include "platform/host/workers.h"

namespace morvane {

namespace {

constexpr size_t None = static_cast<size_t>(-1);

// A record keeps no more than a line's first piece: lines held whole in the
// window are cut by LineLength alone and give what reading in pieces gives.
static_assert(MaxLineLength <= LinePiece);

size_t Find(const uint8_t* data, size_t from, size_t to, uint8_t byte) {
    if (from >= to) return None;
    const void* hit = std::memchr(data + from, byte, to - from);
    return hit ? static_cast<size_t>(static_cast<const uint8_t*>(hit) - data) : None;
}

size_t FindLast(const uint8_t* data, size_t from, size_t to, uint8_t byte) {
    if (from >= to) return None;
    const void* hit = memrchr(data + from, byte, to - from);
    return hit ? static_cast<size_t>(static_cast<const uint8_t*>(hit) - data) : None;
}

// One part's share of a window: read and counted by the part, then filled by it.
struct Slice {
    size_t begin = 0, end = 0;  // window positions read into
    TextFile::Piece read{};     // what was read into it
    size_t stop = 0;            // a file end's position, else where the counted bytes end
    size_t lineEnds = 0;        // line ends before stop
    size_t extra = 0;           // records beyond one a line, of the lines after firstEnd up to lastEnd
    size_t firstEnd = None, lastEnd = None;
    size_t firstLine = 0;       // where the first line it fills starts
    size_t index = 0;           // the record of that line
    size_t records = 0;         // records it may fill, its lines' whole records up to the room
    size_t filled = 0;          // records it filled: whole lines only
    bool truncated = false;
};

class ParallelReader {
public:
    ParallelReader(const TextFile& file, LineRecord* first, size_t room, Parallelism how)
        : file_(file), first_(first), room_(room), window_(std::max<size_t>(how.window, 2)),
          data_(new uint8_t[window_ + 1]) {
        size_t parts = std::min(static_cast<size_t>(std::max(how.parts, 1)), window_);
        if (parts > 1) team_ = std::make_unique<WorkerTeam>(static_cast<int>(parts));
        slices_.resize(team_ ? static_cast<size_t>(team_->Parts()) : 1);
        size_t share = window_ / slices_.size();
        for (size_t k = 0; k < slices_.size(); ++k) {
            slices_[k].begin = k * share;
            slices_[k].end = k + 1 == slices_.size() ? window_ + 1 : (k + 1) * share;
        }
    }

    FreshChain Run() {
        while (stored_ < room_ && Step()) {
        }
        if (stored_ == 0) Fill(stored_, nullptr, 0, LineEnd::Lf, truncated_);  // an empty file is one empty line
        LineRecord* last = Record(stored_ - std::min<size_t>(stored_, 1));
        last->next = nullptr;
        // With the memory used up, reading would have stopped before the failure.
        bool failed = failed_ && stored_ < room_;
        // Reading line by line learns of the bytes behind a file end only on reaching it.
        bool cut = cut_ && !failed && !short_;
        return {{last, truncated_, failed, short_, cut, found_}, std::max<size_t>(stored_, 1)};
    }

private:
    LineRecord* Record(size_t index) const {
        return reinterpret_cast<LineRecord*>(reinterpret_cast<uint8_t*>(first_) + index * stride_);
    }

    void Parallel(const std::function<void(int)>& job) {
        if (team_)
            team_->Run(job);
        else
            job(0);
    }

    // Whether text follows the stored lines, as reading line by line finds it:
    // a byte that does not end the file (a failed read counts as text, to be
    // safe). A file end byte there cuts the file when any byte follows it, as
    // reading line by line finds too.
    bool TextFollows() {
        if (tail_ < size_) return true;
        if (final_) return false;
        uint8_t next = 0;
        TextFile::Piece piece = file_.ReadAt(offset_ + tail_, &next, 1);
        if (piece.bytes != 1) return piece.failed;
        if (!format_.EndsFile(next)) return true;
        TextFile::Piece behind = file_.ReadAt(offset_ + tail_ + 1, &next, 1);
        cut_ = behind.bytes == 1 || behind.failed;
        return false;
    }

    // Where the line after the line end at position p starts.
    size_t After(size_t p) const { return p + 1 < available_ && format_.Follows(data_[p + 1]) ? p + 2 : p + 1; }

    // The records from index on get the line from text, read with end; the
    // links assume a further line. How many records it took.
    size_t Fill(size_t index, const uint8_t* text, size_t size, LineEnd end, bool& truncated) {
        size_t records = RecordsOfLine(format_, size);
        for (size_t piece = 0; piece < records; ++piece, ++index) {
            LineRecord* line = Record(index);
            line->number = static_cast<uint32_t>(index + 1);
            line->prev = index > 0 ? Record(index - 1) : nullptr;
            line->next = Record(index + 1);
            truncated |= !StoreText(format_, line, text, size, end, piece);
        }
        return records;
    }

    // A line behind the stored ones, when the room holds all its records.
    bool Store(const uint8_t* text, size_t size, LineEnd end) {
        if (stored_ + RecordsOfLine(format_, size) > room_) {
            short_ = true;
            return false;
        }
        stored_ += Fill(stored_, text, size, end, truncated_);
        return true;
    }

    // The text of a line from start to the line end at position end.
    size_t LineText(size_t start, size_t end) const {
        return format_.TextBeforeLeader(end - start, end > start ? data_[end - 1] : 0);
    }

    void Keep(const uint8_t* text, size_t size) {
        size_t kept = format_.Taken(pending_.size(), size);
        pending_.insert(pending_.end(), text, text + kept);
        pendingSize_ += size;
        if (size > 0) pendingLast_ = text[size - 1];
    }

    // The first line end of the file tells its style.
    void FindStyle() {
        for (size_t k = 0; k < used_ && !styleKnown_; ++k) {
            if (slices_[k].lineEnds == 0) continue;
            size_t p = slices_[k].firstEnd;
            bool led = p > 0 ? format_.Leads(data_[p - 1]) : longLine_ && pendingSize_ > 0 && format_.Leads(pendingLast_);
            found_ = &FormatOfFirstLineEnd(format_, led);
            styleKnown_ = true;
        }
    }

    void ReadAndCount(Slice& s) {
        s.read = file_.ReadAt(offset_ + s.begin, data_.get() + s.begin, s.end - s.begin);
        size_t counted = std::min(s.begin + s.read.bytes, window_);
        const uint8_t* from = data_.get() + s.begin;
        s.stop = s.begin + format_.TextBeforeFileEnd(from, counted - s.begin);
        s.firstEnd = Find(data_.get(), s.begin, s.stop, format_.lineEnd);
        if (format_.wholeLines) {
            CountWholeLines(s);
            return;
        }
        s.lineEnds = format_.CountLineEnds(from, s.stop - s.begin);
        s.lastEnd = FindLast(data_.get(), s.begin, s.stop, format_.lineEnd);
    }

    // Line by line, where a long line takes more than one record: the line
    // ends, and the records the lines between them take beyond one each.
    void CountWholeLines(Slice& s) {
        s.lineEnds = 0;
        s.extra = 0;
        s.lastEnd = s.firstEnd;
        if (s.firstEnd == None) return;
        s.lineEnds = 1;
        for (size_t end = Find(data_.get(), s.firstEnd + 1, s.stop, format_.lineEnd); end != None;
             end = Find(data_.get(), end + 1, s.stop, format_.lineEnd)) {
            s.extra += RecordsOfLine(format_, LineText(s.lastEnd + 1, end)) - 1;
            s.lastEnd = end;
            ++s.lineEnds;
        }
    }

    // The window's text ends at a file end byte, a failed read or the file's end;
    // the slices after that count nothing.
    void Settle() {
        size_ = window_;
        available_ = window_ + 1;
        final_ = false;
        used_ = slices_.size();
        for (size_t k = 0; k < slices_.size(); ++k) {
            Slice& s = slices_[k];
            size_t got = s.begin + s.read.bytes;
            if (s.stop < std::min(got, window_)) {
                cut_ = BytesBehind(k);
                End(k + 1, s.stop, s.stop + 1);
                return;
            }
            failed_ = failed_ || s.read.failed;
            if (got < s.end) {
                End(k + 1, got, got);
                return;
            }
        }
    }

    // Whether any byte follows the file end found in slice k (a failed read
    // counts as one, to be safe).
    bool BytesBehind(size_t k) const {
        const Slice& s = slices_[k];
        if (s.stop + 1 < s.begin + s.read.bytes || s.read.failed) return true;
        bool sliceFull = s.begin + s.read.bytes == s.end;
        return sliceFull && k + 1 < slices_.size() && (slices_[k + 1].read.bytes > 0 || slices_[k + 1].read.failed);
    }

    void End(size_t used, size_t at, size_t available) {
        used_ = used;
        size_ = at;
        available_ = available;
        final_ = true;
    }

    // The first line end of the window: a line begun in an earlier window ends there.
    size_t TakeFirstLineEnd() {
        for (size_t k = 0; k < used_; ++k) {
            if (slices_[k].lineEnds == 0) continue;
            --slices_[k].lineEnds;
            return slices_[k].firstEnd;
        }
        return None;
    }

    // Gives each slice its lines from begin on, at most room allows; how many records they take.
    size_t Assign(size_t begin) {
        size_t start = begin, index = stored_, total = 0;
        for (size_t k = 0; k < used_; ++k) {
            Slice& s = slices_[k];
            size_t records = s.lineEnds;
            if (s.lineEnds > 0 && format_.wholeLines)
                records += s.extra + RecordsOfLine(format_, LineText(start, s.firstEnd)) - 1;
            total += records;
            s.firstLine = start;
            s.index = index;
            s.records = std::min(records, room_ - index);
            s.filled = 0;
            s.truncated = false;
            index += s.records;
            if (s.lineEnds > 0) start = After(s.lastEnd);
        }
        tail_ = start;
        return total;
    }

    void FillSlice(Slice& s) {
        // one request for all its pages costs less than a fault for each
        if (s.records > 0) tk.Heap->Populate(Record(s.index), s.records * stride_);
        size_t pos = s.firstLine;
        while (s.filled < s.records) {
            size_t end = Find(data_.get(), pos, size_, format_.lineEnd);
            uint8_t last = end > pos ? data_[end - 1] : 0;
            size_t text = format_.TextBeforeLeader(end - pos, last);
            if (s.filled + RecordsOfLine(format_, text) > s.records) return;
            s.filled += Fill(s.index + s.filled, data_.get() + pos, text, format_.EndAfter(end - pos, last), s.truncated);
            pos = After(end);
        }
    }

    // One window; false when the reading is over.
    bool Step() {
        Parallel([this](int part) { ReadAndCount(slices_[static_cast<size_t>(part)]); });
        Settle();
        FindStyle();
        size_t begin = 0;
        if (longLine_) {
            size_t end = TakeFirstLineEnd();
            Keep(data_.get(), end == None ? size_ : end);
            if (end == None && !final_) {
                offset_ += size_;
                return true;
            }
            longLine_ = false;
            if (end == None && failed_) return false;
            size_t text = end == None ? pendingSize_ : format_.TextBeforeLeader(pendingSize_, pendingLast_);
            LineEnd ending = end == None ? LineEnd::Lf : format_.EndAfter(pendingSize_, pendingLast_);
            bool stored = Store(pending_.data(), std::min(pending_.size(), text), ending);
            pending_.clear();
            pendingSize_ = 0;
            if (end == None || !stored) return false;
            begin = After(end);
        }
        size_t total = Assign(begin);
        Parallel([this](int part) {
            if (static_cast<size_t>(part) < used_) FillSlice(slices_[static_cast<size_t>(part)]);
        });
        size_t records = 0;
        for (size_t k = 0; k < used_; ++k) {
            truncated_ |= slices_[k].truncated;
            records += slices_[k].filled;
            if (slices_[k].filled < slices_[k].records) break;  // the room ended in its lines
        }
        stored_ += records;
        if (records < total || stored_ == room_) {
            short_ = records < total || TextFollows();
            return false;
        }
        if (final_) {
            if (!failed_ && tail_ < size_) Store(data_.get() + tail_, size_ - tail_, LineEnd::Lf);
            return false;
        }
        if (total == 0 && tail_ < size_) {  // a line that goes on beyond the window
            longLine_ = true;
            Keep(data_.get() + tail_, size_ - tail_);
            offset_ += size_;
            return true;
        }
        offset_ += tail_;
        return true;
    }

    const TextFile& file_;
    const TextFormat& format_ = file_.Format();
    LineRecord* const first_;
    const size_t room_;  // records there is memory for, the first included
    const size_t stride_ = WorkSpace::Footprint(LineBlockSize(ed.Text));
    const size_t window_;
    std::unique_ptr<uint8_t[]> data_;  // the window, and one byte to look ahead
    std::unique_ptr<WorkerTeam> team_;
    std::vector<Slice> slices_;
    uint64_t offset_ = 0;    // the file position of the window
    size_t size_ = 0;        // text bytes in the window
    size_t available_ = 0;   // bytes of the file held, the look-ahead byte included
    size_t used_ = 0;        // slices that hold text
    size_t tail_ = 0;        // where the text after the last whole line starts
    bool final_ = false;     // nothing follows the window
    size_t stored_ = 0;      // lines stored
    std::vector<uint8_t> pending_;  // the start of a line longer than the window
    size_t pendingSize_ = 0;  // the bytes of that line so far, also those not kept
    uint8_t pendingLast_ = 0;  // and the last of them
    bool longLine_ = false;  // pending_ holds such a line (it may be empty)
    const TextFormat* found_ = &format_;  // the file's style, once its first line end is found
    bool styleKnown_ = false;
    bool truncated_ = false;
    bool failed_ = false;
    bool short_ = false;  // the records ran out with text left
    bool cut_ = false;    // a file end byte came with bytes behind it
};

}  // namespace

FreshChain ReadLinesIntoFresh(const TextFile& file, LineRecord* first, size_t room, Parallelism how) {
    return ParallelReader(file, first, room, how).Run();
}

std::optional<ReadOutcome> ReadLinesInParallel(TextFile& file, LineRecord* first, Parallelism how) {
    std::optional<FileStamp> stamp = file.PositionalStamp();
    if (!stamp) return std::nullopt;
    size_t room = tk.Heap->RoomBehind(first, LineBlockSize(ed.Text));
    if (room == 0) return std::nullopt;
    FreshChain chain = ReadLinesIntoFresh(file, first, room + 1, ParallelismFor(stamp->size, how));
    tk.Heap->TakeBehind(LineBlockSize(ed.Text), chain.records - 1);
    return chain.outcome;
}

}  // namespace morvane
