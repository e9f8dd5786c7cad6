// The band behind cutscene subtitles: it rises from below the screen to a height that fits the rows of
// the line shown, and sinks away a moment after it is hidden (a quick follow-up line keeps it up).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/math/Vector.h"

namespace zot {

class HUDSubTitlesBG : public eng::Component {
public:
    static constexpr float ROW_HEIGHT = 30.0f;
    static constexpr float HIDE_GRACE = 1.1666f;  // seconds hidden before the band starts to sink

    void Show(int rows);
    void Hide();

    // The height over the rest position that `rows` rows need.
    static float HeightForRows(int rows);
    bool showing() const { return _show; }
    int rows() const { return _nRows; }
    eng::Vec3 restPosition() const { return _originalLocalPosition; }

    void Start() override;
    void Update() override;

private:
    eng::Vec3 _originalLocalPosition;
    bool _show = false;
    int _nRows = 1;
    float _waitHide = 0.0f;
};

}  // namespace zot
