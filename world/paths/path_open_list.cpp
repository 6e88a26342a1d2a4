// The search's open list: one stack per F while the list is sorted, else runs of nodes in list
// order, each with a bound on its nodes' F, so an insertion skips whole runs on its way to the
// first node of equal or greater F.
#include <bit>
#include <climits>
#include <cstdint>

#include "world/paths/path_finder.h"

int32_t T_PathFinder::NewRun() {
    int32_t index;
    if (!FreeRuns.empty()) {
        index = FreeRuns.back();
        FreeRuns.pop_back();
    } else {
        if (static_cast<size_t>(RunsUsed) >= Runs.size()) Runs.emplace_back();
        index = RunsUsed++;
    }
    OpenRun& run = Runs[static_cast<size_t>(index)];
    run.Begin = run.End = 0;
    return index;
}

int32_t T_PathFinder::NextBucket(int32_t from) const {
    if (from >= kBucketCount) return kBucketCount;
    int32_t word = from >> 6;
    uint64_t bits = BucketBits[word] & (~uint64_t{0} << (from & 63));
    while (!bits) {
        if (++word == kBucketWords) return kBucketCount;
        bits = BucketBits[word];
    }
    return (word << 6) + std::countr_zero(bits);
}

void T_PathFinder::LeaveBuckets() {
    InBuckets = false;
    // The runs are filled whole, in list order; each node's F is read as it is now.
    int32_t index = -1;
    for (int32_t b = NextBucket(0); b < kBucketCount; b = NextBucket(b + 1)) {
        for (PathNode* node = BucketHead[static_cast<size_t>(b)]; node; node = node->NextOpen) {
            if (index < 0 || Runs[static_cast<size_t>(index)].End == kRunSize) {
                index = NewRun();
                Runs[static_cast<size_t>(index)].MaxF = INT32_MIN;
                RunOrder.push_back(index);
            }
            OpenRun& run = Runs[static_cast<size_t>(index)];
            run.Fs[run.End] = node->F;
            run.Nodes[run.End++] = node;
            if (node->F > run.MaxF) run.MaxF = node->F;
            node->RunIndex = index;
        }
        BucketHead[static_cast<size_t>(b)] = nullptr;
    }
    for (uint64_t& bits : BucketBits) bits = 0;
    LowBucket = kBucketCount;
    LoweredOpen = 0;
}

// The new node goes before the first node of equal or greater F. Every node's F is at most its
// bucket's, so that node lies in the bucket of the new F or a later one: the buckets from there
// on are read from their tops, passing over lowered nodes below the new F.
void T_PathFinder::InsertAmongLowered(PathNode* node) {
    const int32_t f = node->F;
    PathNode* last = nullptr;  // the last node passed over
    int32_t lastBucket = -1;
    for (int32_t b = NextBucket(f); b < kBucketCount; b = NextBucket(b + 1)) {
        PathNode* before = nullptr;
        for (PathNode* at = BucketHead[static_cast<size_t>(b)]; at; before = at, at = at->NextOpen) {
            if (at->F < f) continue;
            if (!last && !before) {
                // Nothing passed over: bucket f, on top, is the same place.
                PushBucket(node, f);
                return;
            }
            // Right after the last node passed over: the new node joins that node's bucket, or
            // this one when they are the same.
            if (before) {
                node->NextOpen = at;
                before->NextOpen = node;
                node->RunIndex = b;
            } else {
                node->NextOpen = last->NextOpen;
                last->NextOpen = node;
                node->RunIndex = lastBucket;
            }
            if (f < node->RunIndex) ++LoweredOpen;
            return;
        }
        last = before;
        lastBucket = b;
    }
    if (!last) {
        PushBucket(node, f);
        return;
    }
    // Past every node: at the bottom of the last bucket.
    node->NextOpen = nullptr;
    last->NextOpen = node;
    node->RunIndex = lastBucket;
    if (f < lastBucket) ++LoweredOpen;
}

PathNode* T_PathFinder::CloseFirstOpenNode() { return TakeFirstOpen(); }

PathNode* T_PathFinder::TakeFirstOpenRun() {
    if (InBuckets) return nullptr;
    if (RunHead >= RunOrder.size()) return nullptr;
    const int32_t first = RunOrder[RunHead];
    OpenRun& run = Runs[static_cast<size_t>(first)];
    PathNode* node = run.Nodes[run.Begin++];
    if (run.Begin == run.End) {
        FreeRuns.push_back(first);
        ++RunHead;
    }
    node->RunIndex = -1;
    return node;
}

void T_PathFinder::OpenNodes(std::vector<const PathNode*>* out) const {
    out->clear();
    if (InBuckets) {
        for (int32_t b = NextBucket(0); b < kBucketCount; b = NextBucket(b + 1))
            for (const PathNode* node = BucketHead[static_cast<size_t>(b)]; node; node = node->NextOpen)
                out->push_back(node);
        return;
    }
    for (size_t slot = RunHead; slot < RunOrder.size(); ++slot) {
        const OpenRun& run = Runs[static_cast<size_t>(RunOrder[slot])];
        for (int32_t k = run.Begin; k < run.End; ++k) out->push_back(run.Nodes[k]);
    }
}

void T_PathFinder::InsertIntoRun(size_t slot, int32_t at, PathNode* node) {
    int32_t index = RunOrder[slot];
    OpenRun* run = &Runs[static_cast<size_t>(index)];
    if (run->End - run->Begin == kRunSize) {
        // Full: the back half moves to a new run right after it.
        const int32_t half = run->Begin + kRunSize / 2;
        const int32_t tailIndex = NewRun();
        run = &Runs[static_cast<size_t>(index)];  // the pool may have moved
        OpenRun& tail = Runs[static_cast<size_t>(tailIndex)];
        int32_t tailMax = INT32_MIN, headMax = INT32_MIN;
        for (int32_t k = half; k < run->End; ++k) {
            PathNode* moved = run->Nodes[k];
            moved->RunIndex = tailIndex;
            tail.Fs[tail.End] = run->Fs[k];
            tail.Nodes[tail.End++] = moved;
            if (moved->F > tailMax) tailMax = moved->F;
        }
        run->End = half;
        for (int32_t k = run->Begin; k < run->End; ++k)
            if (run->Fs[k] > headMax) headMax = run->Fs[k];
        tail.MaxF = tailMax;
        run->MaxF = headMax;
        RunOrder.insert(RunOrder.begin() + static_cast<std::ptrdiff_t>(slot + 1), tailIndex);
        if (at > half) {
            at -= half;
            index = tailIndex;
            run = &tail;
        }
    }
    if (run->End < kRunSize) {
        for (int32_t k = run->End; k > at; --k) {
            run->Nodes[k] = run->Nodes[k - 1];
            run->Fs[k] = run->Fs[k - 1];
        }
        ++run->End;
        run->Nodes[at] = node;
        run->Fs[at] = node->F;
    } else {
        // Room only at the front: the nodes before the place move one back.
        for (int32_t k = run->Begin; k < at; ++k) {
            run->Nodes[k - 1] = run->Nodes[k];
            run->Fs[k - 1] = run->Fs[k];
        }
        --run->Begin;
        run->Nodes[at - 1] = node;
        run->Fs[at - 1] = node->F;
    }
    node->RunIndex = index;
    if (node->F > run->MaxF) run->MaxF = node->F;
}

void T_PathFinder::InsertOpenRuns(PathNode* node) {
    const int32_t f = node->F;
    for (size_t slot = RunHead; slot < RunOrder.size(); ++slot) {
        OpenRun& run = Runs[static_cast<size_t>(RunOrder[slot])];
        if (run.MaxF < f) continue;
        int32_t high = INT32_MIN;
        for (int32_t k = run.Begin; k < run.End; ++k) {
            const int32_t nodeF = run.Fs[k];
            if (nodeF >= f) {
                InsertIntoRun(slot, k, node);
                return;
            }
            if (nodeF > high) high = nodeF;
        }
        // Every node of the run is below f: its bound comes down to the highest of them.
        run.MaxF = high;
    }
    // Past every node: the end of the last run, or a new run.
    if (RunHead < RunOrder.size()) {
        OpenRun& last = Runs[static_cast<size_t>(RunOrder.back())];
        if (last.End < kRunSize) {
            node->RunIndex = RunOrder.back();
            last.Fs[last.End] = f;
            last.Nodes[last.End++] = node;
            if (f > last.MaxF) last.MaxF = f;
            return;
        }
    }
    const int32_t index = NewRun();
    OpenRun& run = Runs[static_cast<size_t>(index)];
    run.Fs[run.End] = f;
    run.Nodes[run.End++] = node;
    run.MaxF = f;
    node->RunIndex = index;
    RunOrder.push_back(index);
}

void T_PathFinder::NoteOpenF(PathNode* node, int32_t oldF) {
    if (node->RunIndex < 0) return;
    if (InBuckets) {
        const int32_t bucket = node->RunIndex;
        if (node->F <= bucket) {
            LoweredOpen += (node->F < bucket ? 1 : 0) - (oldF < bucket ? 1 : 0);
            return;
        }
        // Above its bucket the node could come before nodes of lower F: the list goes to runs.
        LeaveBuckets();
    }
    // A run keeps its bound over a raised F; its copy of the F follows the node.
    OpenRun& run = Runs[static_cast<size_t>(node->RunIndex)];
    if (node->F > run.MaxF) run.MaxF = node->F;
    for (int32_t k = run.Begin; k < run.End; ++k)
        if (run.Nodes[k] == node) {
            run.Fs[k] = node->F;
            return;
        }
}
