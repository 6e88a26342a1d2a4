#pragma once
#include <cstdint>

// The account of one resource kind, and the (kind, amount) item of every cost, reward and
// deposit list.
class CResource {
public:
    explicit CResource(int32_t kind, int32_t amount = 0) : kind(kind), stock(amount) {}
    virtual ~CResource() = default;

    int32_t balance = 0;  // gained or lost per production cycle
    int32_t kind = 0;     // index of the kind in the world's resource list
    int32_t stock = 0;    // amount held; the amount in a list item
    int32_t reserved = 0;
    int32_t value = 1;
    int32_t salePrice = 1;
};
