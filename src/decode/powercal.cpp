#include "core/MainState.h"
#include "core/text.h"
#include "core/variant.h"
#include "decode/exchanges.h"

namespace vmc {

void PowerCalCoefficients(MainState& st, const QString& payload) {
    const auto version = VarNumber(st.F_varFirmVer);
    if (!version) return;  // a version that is no number allows neither reading
    if (static_cast<float>(*version) <= 0.1f) {
        // Firmware without calibration
        st.F_intJUV_PwrCal_Coeff_A = 255;
        st.F_intJUV_PwrCal_Coeff_B = 255;
        st.F_intJUV_PwrCal_Coeff_C = 255;
        st.F_intJUV_PwrCal_Coeff_D = 255;
        return;
    }
    // From the payload: in a short reply the characters past it are the checksum. A pair that
    // is missing or no hex keeps its coefficient.
    if (const auto a = HexByteAt(payload, 1)) st.F_intJUV_PwrCal_Coeff_A = int(*a);
    if (const auto b = HexByteAt(payload, 3)) st.F_intJUV_PwrCal_Coeff_B = int(*b);
    if (const auto c = HexByteAt(payload, 5)) st.F_intJUV_PwrCal_Coeff_C = int(*c);
    if (const auto d = HexByteAt(payload, 7)) st.F_intJUV_PwrCal_Coeff_D = int16_t(*d);
}

}  // namespace vmc
