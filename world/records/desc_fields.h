#pragma once
#include <cstdint>
#include <string>

#include "engine/core/tarray.h"
#include "engine/core/value_types.h"
#include "world/records/desc_io.h"

class CConditionDesc;

// The two directions of a record's field list (desc_io.h convention). A record names its fields
// once, in file order, in a template `VisitFields(self, io)`; its Load runs that with a reader and
// its Save with a writer (self const there), so both directions always agree on the layout.
// Io::kReading tells which one runs, for the few steps that happen on one side only.

class DescFieldReader {
public:
    static constexpr bool kReading = true;
    explicit DescFieldReader(int32_t h) : handle(h) {}

    void Int(int32_t& value, int32_t width) { value = DescReadInt(handle, width); }
    void Float(float& value) { value = DescReadFloat(handle); }
    void String(std::string& text) { text = DescReadString(handle); }
    void Points(TArray<Point2i>& points, int32_t countWidth) { DescReadPoints(handle, countWidth, points); }
    // A count, then that many values of the width; reading stops at damaged data.
    void Ints(TArray<int32_t>& list, int32_t countWidth, int32_t width) {
        const int32_t n = DescReadInt(handle, countWidth);
        for (int32_t k = 0; k < n && !DescReadFailed(handle); ++k) list.Add(DescReadInt(handle, width));
    }
    // A count, then that many records, each made new, read by its own reader and appended. The
    // reading ends once the data has run out: the records a damaged count promises beyond it would
    // all read as zeros.
    template <typename T, typename Load, typename Save>
    void Records(TArray<T*>& list, int32_t countWidth, Load load, Save) {
        const int32_t n = DescReadInt(handle, countWidth);
        for (int32_t k = 0; k < n && !DescReadFailed(handle); ++k) {
            auto* record = new T();
            (record->*load)(handle);
            list.Add(record);
        }
    }
    // The optional condition tree: a presence byte, then the tree (null when absent or refused).
    template <typename Holder>
    void Condition(Holder& condition) {
        condition = ReadCondition();
    }

    int32_t handle;

private:
    CConditionDesc* ReadCondition();
};

class DescFieldWriter {
public:
    static constexpr bool kReading = false;
    explicit DescFieldWriter(int32_t h) : handle(h) {}

    void Int(int32_t value, int32_t width) { DescWriteInt(handle, value, width); }
    void Float(float value) { DescWriteFloat(handle, value); }
    void String(const std::string& text) { DescWriteString(handle, text); }
    void Points(const TArray<Point2i>& points, int32_t countWidth) { DescWritePoints(handle, countWidth, points); }
    void Ints(const TArray<int32_t>& list, int32_t countWidth, int32_t width) {
        DescWriteInt(handle, list.count, countWidth);
        for (int32_t k = 0; k < list.count; ++k) DescWriteInt(handle, list[k], width);
    }
    template <typename T, typename Load, typename Save>
    void Records(const TArray<T*>& list, int32_t countWidth, Load, Save save) {
        DescWriteInt(handle, list.count, countWidth);
        for (int32_t k = 0; k < list.count; ++k) (list[k]->*save)(handle);
    }
    void Condition(const CConditionDesc* condition);

    int32_t handle;
};
