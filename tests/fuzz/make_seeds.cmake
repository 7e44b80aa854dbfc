# Writes the seed corpus: a short headless run from an empty data folder, then fuzz_seeds
# over the built assets, the table sources and what the run left.
file(REMOVE_RECURSE ${RUN_DIR} ${SEED_DIR})
file(MAKE_DIRECTORY ${RUN_DIR})
execute_process(COMMAND ${QUILLBARROW} --headless --seed 1 --until-wave 2 --frames 20000 --data-dir ${RUN_DIR}
                        --assets ${ASSET_DIR}
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the headless run for the seeds failed (${rc}): ${err}")
endif()
execute_process(COMMAND ${FUZZ_SEEDS} ${SEED_DIR} ${ASSET_DIR} ${SOURCE_DIR} ${RUN_DIR}/persistent RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "fuzz_seeds failed (${rc})")
endif()
