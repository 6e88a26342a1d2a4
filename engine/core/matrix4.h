#pragma once

// A 4 x 4 float matrix in the device's layout: 16 floats, row by row.
struct Matrix4f {
    float m[16];

    void Set(float a00, float a01, float a02, float a03, float a10, float a11, float a12, float a13, float a20,
             float a21, float a22, float a23, float a30, float a31, float a32, float a33) {
        const float v[16] = {a00, a01, a02, a03, a10, a11, a12, a13, a20, a21, a22, a23, a30, a31, a32, a33};
        for (int i = 0; i < 16; ++i) m[i] = v[i];
    }
    void SetIdentity() {
        for (int i = 0; i < 16; ++i) m[i] = (i % 5 == 0) ? 1.0f : 0.0f;
    }
};
