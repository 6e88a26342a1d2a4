#pragma once

// A kind of tree.
class CTreeDesc {
public:
    CTreeDesc() = default;
    virtual ~CTreeDesc() = default;
};
