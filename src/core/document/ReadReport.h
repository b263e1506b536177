#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace velmora {

// What reading a scheme file met beyond what the library and the format let it read. Kept
// records (primitives of kinds the library does not define, parameter and mark lines a kind
// does not have), values that cannot be read (kept as text, computed with as 0) and names the
// program would not give a new primitive are no faults: the scheme writes them back unchanged.
// Faults (a file that ends early, links that name primitives that are not there, a name that
// links cannot tell apart) mean the scheme differs from its file.
class SchemeReadReport
{
public:
    void KeptRecord(const std::string &kindId, const std::string &name);
    void KeptParam(const std::string &primName, const std::string &line);
    // A value of the primitive whose text does not read as its parameter's type.
    void UnreadValue(const std::string &primName, const std::string &text);
    // A name kept as the file holds it although a new primitive could not be given it.
    void OddName(const std::string &text);
    void Fault(const std::string &text);

    size_t KeptRecordCount() const { return keptRecordCount_; }
    size_t KeptParamCount() const { return keptParamCount_; }
    size_t UnreadValueCount() const { return unreadValueCount_; }
    size_t OddNameCount() const { return oddNameCount_; }
    size_t FaultCount() const { return faultCount_; }
    bool HasFaults() const { return faultCount_ > 0; }
    bool Empty() const
    {
        return keptRecordCount_ == 0 && keptParamCount_ == 0 && unreadValueCount_ == 0
            && oddNameCount_ == 0 && !HasFaults();
    }
    // The file has been written from the scheme: it no longer differs from it.
    void ForgetFaults();

    // One line per finding (the first few hundred of each sort, then how many more), as the
    // command line prints them.
    std::vector<std::string> Lines() const;
    // The one message shown at opening: counts and lists, the faults first, at most maxLines
    // lines of them.
    std::string Message(size_t maxLines) const;
    // The status line after loading.
    std::string StatusText() const;

private:
    // Hostile files can hold millions of faulty lines; the lists keep the first ones.
    static constexpr size_t kListed = 200;

    std::vector<std::string> keptRecords_;
    std::vector<std::string> keptParams_;
    std::vector<std::string> unreadValues_;
    std::vector<std::string> oddNames_;
    std::vector<std::string> faults_;
    size_t keptRecordCount_ = 0;
    size_t keptParamCount_ = 0;
    size_t unreadValueCount_ = 0;
    size_t oddNameCount_ = 0;
    size_t faultCount_ = 0;
};

} // namespace velmora
