<?php
// What the question bank does with a cloze question between the XML import
// and an attempt, without a database: each subquestion that
// qtype_multianswer_extract_question made is saved by its question type and
// loaded again as a question definition. The steps that change what is
// graded are the ones of Moodle's save_question_options and
// initialise_question_instance:
//   numerical: an answer other than "*" is stored as the number
//     qtype_numerical::apply_unit reads from it; an empty or missing tolerance
//     is stored as ''; with no units the field shows none (UNITNONE) and the
//     unit penalty is 1; the answer processor is made with the language of
//     the user who loads the question;
//   shortanswer: answers are stored trimmed, blank ones dropped;
//   multichoice: a single-choice question keeps its answers in order unless
//     they are to be shuffled.

// A question definition of $form, the result of qtype_multianswer_extract_question.
function bank_make_multianswer($form, $name) {
    $question = new qtype_multianswer_question();
    $question->name = $name;
    $question->qtype = new stub_qtype('multianswer');
    $question->questiontext = $form->questiontext['text'];
    $question->defaultmark = $form->defaultmark;
    $answerid = 0;
    foreach ($form->options->questions as $key => $wrapped) {
        $subq = bank_make_subquestion($wrapped, $answerid);
        $subq->defaultmark = $wrapped->defaultmark;
        $subq->maxmark = $wrapped->defaultmark;
        $question->subquestions[$key] = $subq;
    }
    return $question;
}

function bank_make_subquestion($wrapped, &$answerid) {
    switch ($wrapped->qtype) {
        case 'numerical':
            $subq = new qtype_numerical_question();
            $qtype = new qtype_numerical();
            foreach ($wrapped->answer as $key => $answer) {
                $stored = trim($answer) === '*' ? '*' : $qtype->apply_unit($answer, [], false);
                // A "*" answer has no tolerance in the form: trim(null) stores ''.
                $tolerance = $wrapped->tolerance[$key] ?? null;
                $tolerance = trim((string) $tolerance) == '' ? '' : $qtype->apply_unit($tolerance, [], false);
                $subq->answers[++$answerid] = new qtype_numerical_answer($answerid, $stored,
                        $wrapped->fraction[$key], $wrapped->feedback[$key]['text'], FORMAT_HTML,
                        $tolerance);
            }
            $subq->unitdisplay = qtype_numerical::UNITNONE;
            $subq->unitgradingtype = 0;
            $subq->unitpenalty = 1;
            $subq->unitsleft = false;
            $subq->ap = $qtype->make_answer_processor([], false);
            break;
        case 'shortanswer':
            $subq = new qtype_shortanswer_question();
            $subq->usecase = $wrapped->usecase;
            foreach ($wrapped->answer as $key => $answer) {
                if (trim($answer) === '') {
                    continue;
                }
                $subq->answers[++$answerid] = new question_answer($answerid, trim($answer),
                        $wrapped->fraction[$key], $wrapped->feedback[$key]['text'], FORMAT_HTML);
            }
            break;
        case 'multichoice':
            if (!$wrapped->single) {
                throw new coding_exception('multiple-response subquestions are not modelled here');
            }
            $subq = new qtype_multichoice_single_question();
            $subq->shuffleanswers = $wrapped->shuffleanswers;
            $subq->layout = $wrapped->layout;
            foreach ($wrapped->answer as $key => $answer) {
                $subq->answers[++$answerid] = new question_answer($answerid, $answer['text'],
                        $wrapped->fraction[$key], $wrapped->feedback[$key]['text'], FORMAT_HTML);
                $subq->answers[$answerid]->answerformat = FORMAT_HTML;
            }
            break;
        default:
            throw new coding_exception('unexpected subquestion type ' . $wrapped->qtype);
    }
    $subq->qtype = new stub_qtype($wrapped->qtype);
    return $subq;
}

// The size attribute the cloze renderer gives a text field before anything is
// typed, without the random 0 to 15 % it adds (qtype_multianswer_textfield_renderer).
function bank_field_size($subq) {
    $response = '';
    $size = max(1, core_text::strlen(trim($response)) + 1);
    foreach ($subq->answers as $ans) {
        $size = max($size, core_text::strlen(trim($ans->answer)));
    }
    return min(60, $size);
}
