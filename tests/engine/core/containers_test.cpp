/*
 * Fills four growable containers and then reads their public count, capacity and items fields, so
 * growth steps and the fate of the memory block are fixed along with the contents. TArray doubles
 * when appending, TFixArray is resized to exact counts, TList grows by half its capacity plus the
 * index, and TSlotList keeps record pointers that stay at their index. Two helper types count live
 * objects and destructor runs, which turns questions of ownership into numbers. Those counters are
 * static, so a test that reads one sets it to zero first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/tarray.h"
#include "engine/core/tfix_array.h"
#include "engine/core/tlist.h"
#include "engine/core/tslot_list.h"

namespace {

// Copies only the first count items, so slots that are allocated but unused never enter a
// comparison.
std::vector<int> Contents(const TArray<int>& a) { return std::vector<int>(a.items, a.items + a.count); }

TEST(TArrayTest, AddDoublesCapacityFromOne) {
    TArray<int> a;
    std::vector<int> capacities;
    for (int i = 0; i < 9; ++i) {
        a.Add(i * 10);
        capacities.push_back(a.capacity);
    }
    // The capacity changes only when the block is full: the second, third, fifth and ninth appends
    // find it full at 1, 2, 4 and 8.
    EXPECT_EQ(capacities, (std::vector<int>{1, 2, 4, 4, 8, 8, 8, 8, 16}));
    EXPECT_EQ(a.Count(), 9);
    EXPECT_EQ(*a.At(8), 80);

    TArray<int> five;
    for (int i = 0; i < 5; ++i) five.Add(i);
    EXPECT_EQ(five.capacity, 8);
    EXPECT_EQ(five.count, 5);
}

TEST(TArrayTest, InsertAtEdgesAndExactGrowth) {
    TArray<int> empty;
    // An index above the count or below zero is refused with -1 before anything is allocated, so
    // items is still null afterwards.
    EXPECT_EQ(empty.InsertAt(1, 7), -1);
    EXPECT_EQ(empty.InsertAt(-1, 7), -1);
    EXPECT_EQ(empty.count, 0);
    EXPECT_EQ(empty.items, nullptr);
    EXPECT_EQ(empty.InsertAt(0, 7), 0);  // index == count appends
    EXPECT_EQ(Contents(empty), (std::vector<int>{7}));

    TArray<int> full;
    for (int i = 0; i < 4; ++i) full.Add(i);
    ASSERT_EQ(full.capacity, 4);
    EXPECT_EQ(full.InsertAt(2, 99), 2);
    EXPECT_EQ(full.capacity, 5);  // grows to the new count, not doubled
    EXPECT_EQ(Contents(full), (std::vector<int>{0, 1, 99, 2, 3}));
    EXPECT_EQ(full.InsertAt(0, 42), 0);
    EXPECT_EQ(full.capacity, 6);
    // Count and capacity are both 6 here, so index 6 is an append and gives 6 * 2 = 12; an insert
    // in the middle would have given 7.
    EXPECT_EQ(full.InsertAt(6, 5), 6);  // appending doubles again
    EXPECT_EQ(full.capacity, 12);
    EXPECT_EQ(Contents(full), (std::vector<int>{42, 0, 1, 99, 2, 3, 5}));
}

TEST(TArrayTest, AddAndInsertOfOwnElementSurviveGrowth) {
    TArray<int> a;
    for (int i = 0; i < 4; ++i) a.Add(i + 1);
    a.Add(a[0]);  // the block holding the element is released by the growth
    // Capacity is 8 by now, so nothing is reallocated; the risk is the shift. Once the items have
    // moved up, slot 4 holds 4, and a value read that late would put 4 at index 1 instead of 1.
    a.InsertAt(1, a[4]);
    EXPECT_EQ(Contents(a), (std::vector<int>{1, 1, 2, 3, 4, 1}));
}

TEST(TArrayTest, RemoveAtClearReserveFree) {
    TArray<int> a;
    for (int i = 0; i < 5; ++i) a.Add(i);
    // Index 5 equals the count, which InsertAt accepts as an append but RemoveAt refuses.
    EXPECT_EQ(a.RemoveAt(5), -1);
    EXPECT_EQ(a.RemoveAt(-1), -1);
    EXPECT_EQ(a.RemoveAt(1), 1);
    EXPECT_EQ(Contents(a), (std::vector<int>{0, 2, 3, 4}));
    EXPECT_EQ(a.capacity, 8);

    // Reserve does not shrink: 3 is below the present 8 and changes nothing, while 20 is taken
    // exactly, without doubling.
    a.Reserve(3);
    EXPECT_EQ(a.capacity, 8);
    a.Reserve(20);
    EXPECT_EQ(a.capacity, 20);
    EXPECT_EQ(Contents(a), (std::vector<int>{0, 2, 3, 4}));

    // Clear resets the count and keeps the block, so refilling up to 20 items needs no new memory.
    // Free, further down, gives the block back.
    int* block = a.items;
    a.Clear();
    EXPECT_EQ(a.count, 0);
    EXPECT_EQ(a.items, block);
    EXPECT_EQ(a.capacity, 20);

    TArray<int> one;
    one.Add(3);
    int* kept = one.items;
    EXPECT_EQ(one.RemoveAt(0), 0);
    EXPECT_EQ(one.count, 0);
    EXPECT_EQ(one.items, kept);

    a.Free();
    EXPECT_EQ(a.items, nullptr);
    EXPECT_EQ(a.capacity, 0);
    EXPECT_EQ(a.count, 0);
}

// Counts the objects that exist now. The copy constructor is written out because the implicit one
// would not raise the counter, and assignment leaves it alone because it builds nothing. A block
// of four shows up as four, however many of its slots are in use.
struct Tracked {
    static int alive;
    int value = 0;
    Tracked() { ++alive; }
    Tracked(const Tracked& o) : value(o.value) { ++alive; }
    Tracked& operator=(const Tracked&) = default;
    virtual ~Tracked() { --alive; }
};
int Tracked::alive = 0;

TEST(TArrayTest, ObjectBlockIsConstructedAndDestroyedWhole) {
    Tracked::alive = 0;
    {
        TArray<Tracked> a;
        Tracked t;
        t.value = 5;
        for (int i = 0; i < 3; ++i) a.Add(t);
        EXPECT_EQ(a.capacity, 4);
        EXPECT_EQ(Tracked::alive, 1 + 4);  // every slot of the block, in use or not
        // The slot vacated at the end stays a constructed object, so the live count remains 5.
        a.RemoveAt(0);
        EXPECT_EQ(Tracked::alive, 1 + 4);
        // The copy needs a block of its own: with a shared one the two Free calls would destroy
        // the same objects twice, and the count would fall below the 1 that stands for t.
        TArray<Tracked> copy = a;
        EXPECT_EQ(copy.count, 2);
        EXPECT_EQ(copy[1].value, 5);
        copy.Free();
        a.Free();
        EXPECT_EQ(Tracked::alive, 1);
    }
    EXPECT_EQ(Tracked::alive, 0);
}

TEST(TFixArrayTest, ExactSizeAndGrowingAccess) {
    TFixArray<int> f;
    *f.At(5) = 50;
    // Writing index 5 of an empty array made it 6 long: access past the end resizes to index + 1.
    EXPECT_EQ(f.Count(), 6);
    for (int i = 0; i < 5; ++i) *f.At(i) = i;
    f.SetSize(2);
    EXPECT_EQ(f.count, 2);
    EXPECT_EQ(f.items[0], 0);
    EXPECT_EQ(f.items[1], 1);
    int* block = f.items;
    f.SetSize(2);  // same size: untouched
    EXPECT_EQ(f.items, block);
    f.Count() = 1;  // owners may set the count directly
    EXPECT_EQ(f.count, 1);
    // Size 0 releases the block, unlike Clear of TArray, which keeps it.
    f.SetSize(0);
    EXPECT_EQ(f.items, nullptr);
    EXPECT_EQ(f.count, 0);
}

TEST(TListTest, AccessGrowsByHalfPlusIndex) {
    TList<int> zero(0);
    *zero.At(0) = 1;
    // 0 / 2 + 0 + 1 = 1, so a list made without room can still grow.
    EXPECT_EQ(zero.capacity, 1);
    EXPECT_EQ(zero.count, 1);

    TList<int> hundred(100);
    EXPECT_EQ(hundred.count, 0);
    EXPECT_EQ(hundred.capacity, 100);
    for (int i = 0; i < 100; ++i) *hundred.At(i) = i;
    EXPECT_EQ(hundred.capacity, 100);
    *hundred.At(100) = 100;
    // Half the old capacity, plus the index, plus one: 50 + 100 + 1.
    EXPECT_EQ(hundred.capacity, 151);
    EXPECT_EQ(hundred.count, 101);
    EXPECT_EQ(hundred.items[99], 99);
    hundred.At(200);  // beyond the count: the count follows the index
    // 151 / 2 is 75 in whole numbers, so this is 276. Elements 101 to 199 now count as present
    // although nothing was stored in them.
    EXPECT_EQ(hundred.capacity, 151 / 2 + 200 + 1);
    EXPECT_EQ(hundred.count, 201);
}

// A unique_ptr cannot be copied, so growth and removal have to move the records. The capacity goes
// from 1 to 0 + 1 + 1 = 2 and then to 1 + 2 + 1 = 4, which keeps items[2] inside the block after
// the removal.
TEST(TListTest, OwningRecordsMoveWithoutDoubleOwnership) {
    TList<std::unique_ptr<int>> list(1);
    *list.At(0) = std::make_unique<int>(10);
    *list.At(1) = std::make_unique<int>(11);  // growth keeps the record and its data
    *list.At(2) = std::make_unique<int>(12);
    ASSERT_EQ(list.count, 3);
    EXPECT_EQ(*list.items[0], 10);
    list.RemoveAt(0);
    EXPECT_EQ(list.count, 2);
    EXPECT_EQ(*list.items[0], 11);
    EXPECT_EQ(*list.items[1], 12);
    EXPECT_EQ(list.items[2], nullptr);  // the vacated slot owns nothing
    list.RemoveAt(2);                   // past the count: nothing happens
    EXPECT_EQ(list.count, 2);
    list.Free();
    EXPECT_EQ(list.items, nullptr);
    EXPECT_EQ(list.capacity, 0);
}

// Counts destructor runs instead of live objects. It has no default constructor, so a list cannot
// fill empty slots with records; it holds pointers to them.
struct Record {
    static int deleted;
    int id;
    explicit Record(int i) : id(i) {}
    ~Record() { ++deleted; }
};
int Record::deleted = 0;

TEST(TSlotListTest, EmptiedSlotsAreReusedAndGrowthIsByHalf) {
    Record::deleted = 0;
    TSlotList<Record> list;
    list.Init(10);
    std::vector<Record*> records;
    for (int i = 0; i < 10; ++i) {
        records.push_back(new Record(i));
        EXPECT_EQ(list.Add(records.back()), i);
    }
    // Remove empties the slot and hands the record back without deleting it, so the test deletes
    // it itself. The count stays 10 because it marks the end of the used slots, not the number of
    // records.
    EXPECT_EQ(list.Remove(records[3]), records[3]);
    EXPECT_EQ(list.Remove(records[3]), nullptr);
    EXPECT_EQ(list.IndexOf(records[3]), -1);
    EXPECT_EQ(list.count, 10);
    delete records[3];
    // The empty slot 3 is filled before the end is used, and nothing is shifted, so record 9 is
    // still found at index 9.
    Record* again = new Record(33);
    EXPECT_EQ(list.Add(again), 3);
    EXPECT_EQ(list.count, 10);
    EXPECT_EQ(list.IndexOf(records[9]), 9);

    // All ten slots are taken, so the room grows to 10 + 5 = 15; when those are full too, the next
    // step is 15 + 7 = 22.
    EXPECT_EQ(list.Add(new Record(10)), 10);
    EXPECT_EQ(list.capacity, 15);
    for (int i = 11; i < 15; ++i) list.Add(new Record(i));
    list.Add(new Record(15));
    EXPECT_EQ(list.capacity, 22);
    EXPECT_EQ(list.At(9)->id, 9);

    // Read after the manual delete above, so that one is left out. The 16 are ids 0 to 15, with 33
    // in the place of 3.
    const int before = Record::deleted;
    list.Free();
    EXPECT_EQ(Record::deleted - before, 16);  // the list owns every record still in a slot
    EXPECT_EQ(list.count, 0);
    EXPECT_EQ(list.capacity, 0);
}

// Half of 0 and half of 1 are both 0 in whole numbers, so growth by half alone would be stuck at
// these capacities.
TEST(TSlotListTest, TinyOrUninitialisedListStillGainsRoom) {
    TSlotList<Record> list;  // no Init: capacity 0
    EXPECT_EQ(list.Add(new Record(0)), 0);
    EXPECT_EQ(list.Add(new Record(1)), 1);
    EXPECT_EQ(list.Add(new Record(2)), 2);
    EXPECT_GE(list.capacity, 3);
    EXPECT_EQ(list.At(2)->id, 2);
}

}  // namespace
